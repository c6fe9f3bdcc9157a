/*
 * Chooses the units from the current language; all but the two Chinese ones get K, M and B.
 */
#include "ui/widgets/AmountFormat.h"

#include "app/Localized.h"

AmountUnits currentAmountUnits()
{
    switch (currentLanguage()) {
    case Language::SimplifiedChinese: return AmountUnits::SimplifiedChinese;
    case Language::TraditionalChinese: return AmountUnits::TraditionalChinese;
    default: return AmountUnits::Western;
    }
}
