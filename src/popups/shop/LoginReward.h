#pragma once

#include "ui/widgets/PopuLayer.h"

#include <map>

/// The daily login reward.
class CLoginReward : public CPopuLayer {
public:
    static CLoginReward* create();
    void InitReward(const std::map<int, int>& dayChips, int today);
    void UpdateGet();
};
