/*
 * Splits an amount into chips, highest denomination first, and stacks one picture for each. init()
 * and setAmount() both redraw through InitCounter(), which removes the listed chips before it adds
 * new ones. Chips given away by clearCurChip() are no longer listed, so a redraw leaves them
 * alone.
 */
#include "table/seats/Counter.h"

#include "engine/widgets/ImageView.h"

#include <array>
#include <utility>

using namespace engine;

namespace {

constexpr std::array kDenominations{
    1'000'000'000, 500'000'000, 200'000'000, 100'000'000, 50'000'000, 20'000'000, 10'000'000,
    5'000'000,     2'000'000,   1'000'000,   500'000,     200'000,    100'000,    50'000,
    20'000,        10'000,      5'000,       2'000,       1'000,      500,        200,
    100,           50,          20,          10,          5,          2,          1};

/// The denominations take these in turn, from the highest.
constexpr std::array kChipFrames{"RoomSprite/chips/chip_green.png", "RoomSprite/chips/chip_blue.png",
                                 "RoomSprite/chips/chip_black.png", "RoomSprite/chips/chip_purple.png",
                                 "RoomSprite/chips/chip_red.png",   "RoomSprite/chips/chip_yellow.png"};

constexpr Size kStackSize{30, 29};

Vec2 chipHome(std::size_t level)
{
    return {0, CCounter::kChipStep * level};
}

} // namespace

bool CCounter::init(int amount, int limit, bool hidden)
{
    m_amount = amount;
    m_limit = limit < 1 ? kDefaultLimit : limit;
    m_hidden = hidden;
    setContentSize(kStackSize);
    InitCounter();
    return true;
}

void CCounter::setAmount(int amount)
{
    if (amount == 0)
        return;
    m_amount = amount;
    InitCounter();
}

void CCounter::releaseDrawMap()
{
    // The list is already empty while the chips are being removed; the exchanged copy keeps them
    // alive until the loop ends.
    for (const auto& chip : std::exchange(m_chips, {}))
        chip->removeFromParent();
}

void CCounter::recoverPos()
{
    for (std::size_t level = 0; level < m_chips.size(); ++level) {
        // A move still running would carry the chip away from its place again.
        m_chips[level]->stopAllActions();
        m_chips[level]->setPosition(chipHome(level));
    }
}

// Greedy: 1,750 with a limit of 5 gives 1,000, 500, 200 and 50, that is 19, 20, 21 and 23. With a
// limit of 2 it stops at 19 and 20, and the remaining 250 is not drawn. An amount of 0 or less
// gives no chips.
std::vector<int> CCounter::getCoinsNotSame(int limit, int amount)
{
    std::vector<int> coins;
    int denomination = 1;
    for (const int value : kDenominations) {
        for (; amount >= value && std::ssize(coins) < limit; amount -= value)
            coins.push_back(denomination);
        ++denomination;
    }
    return coins;
}

void CCounter::InitCounter()
{
    releaseDrawMap();
    createDraw(getCoinsNotSame(m_limit, m_amount));
}

void CCounter::createDraw(const std::vector<int>& denominations)
{
    for (const int denomination : denominations) {
        // Denominations count from 1, hence the subtraction: number 19 takes frame 18 % 6 = 0, the
        // green chip.
        Node* const chip = ImageView::create(kChipFrames[(denomination - 1) % kChipFrames.size()], ImageSource::Frame);
        if (!chip)
            continue;
        // The height comes from the chips already stacked, so a picture that fails to load leaves
        // no gap.
        chip->setPosition(chipHome(m_chips.size()));
        chip->setVisible(!m_hidden);
        addChild(chip);
        m_chips.emplace_back(chip);
    }
}
