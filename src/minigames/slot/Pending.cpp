/*
 * Defines `CSlotPopu::playSlotSuccess` with an empty body that ignores its argument.
 */
#include "minigames/slot/SlotPopu.h"

void CSlotPopu::playSlotSuccess(const icSVar&) {}
