#include "server/hall/SlotMachine.h"

namespace server {
namespace {

/// How often each symbol is on a reel. The machine pays back about 85 % of what it takes.
constexpr std::array<int, kSlotSymbolCount> kSymbolWeights{1, 2, 3, 3, 4, 4, 5, 8, 10, 10};
constexpr int kBestSymbolCount = 3;

} // namespace

Reels spinReels(Generator& generator)
{
    std::discrete_distribution<int> symbol(kSymbolWeights.begin(), kSymbolWeights.end());
    return {symbol(generator) + 1, symbol(generator) + 1, symbol(generator) + 1};
}

int slotMultiplier(const Reels& reels)
{
    const auto [left, middle, right] = reels;
    if (left == middle && middle == right)
        return kSlotPayTable.at(left - 1);
    if (left != middle && left != right && middle != right)
        return 0;
    const int paired = middle == right ? middle : left;
    return paired <= kBestSymbolCount ? kSlotPayTable[kSlotSymbolCount] : kSlotPayTable.back();
}

} // namespace server
