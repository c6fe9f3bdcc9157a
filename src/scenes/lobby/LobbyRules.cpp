/*
 * Decides what the lobby shows, without touching a node: feature switches and hostess by country,
 * the shape of the speech bubble, and the names and texts of the room cards. The functions keep no
 * state, so a result depends on the arguments and, for texts, on the localization.
 */
#include "scenes/lobby/LobbyRules.h"

#include "app/Localized.h"
#include "ui/widgets/AmountFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

Feature slotMachineSwitch(CountryArea area)
{
    return area == CountryArea::China ? Feature::SlotMachineChina : Feature::SiblingGame;
}

Feature diamondExchangeSwitch(CountryArea area)
{
    return area == CountryArea::China ? Feature::DiamondExchangeChina : Feature::DiamondExchange;
}

HostessLook hostessFor(CountryArea area, bool tablet)
{
    switch (area) {
    case CountryArea::China:
    case CountryArea::HongKong:
    case CountryArea::Macao:
    case CountryArea::Taiwan:
        // This group has separate tablet names. Thailand and Vietnam keep theirs and change just
        // the last value, and the default look ignores the tablet flag.
        if (tablet) {
            return {"HallGirl_cd_ipad",
                    "GirlChestTouch_ipad",
                    "GirlChatBg_ipad",
                    "UI/UISmall/hallGirlAnim/hallGirl_tw_ipad.png",
                    true,
                    -128};
        }
        return {"HallGirl_cd", "GirlChestTouch", "GirlChatBg", "UI/UISmall/hallGirlAnim/hallGirl_tw.png", true};
    case CountryArea::Thailand:
    case CountryArea::Vietnam:
        return {"HallGirl_tl", "GirlChestTouch_tl", "GirlChatBg_tl", "UI/UISmall/hallGirlAnim/hallGirl_tl.png",
                false,         tablet ? 118 : 0};
    default: return {"HallGirl_de", "GirlChestTouch_de", "GirlChatBg_de", "UI/UISmall/hallGirlAnim/hallGirl_de2.png"};
    }
}

// Sizes a bubble for a text measured as one line. A text of 300 by 24 with a line width of 200
// needs ceil(1.5) = 2 lines, so the bubble is 200 + 40 = 240 wide and (24 + 10) * 2 + 24 = 92
// high, with the text at 120, 12 + 45 = 57. A text of 100 by 24 falls to both minimums and gets
// 217 by 90.
BubbleShape bubbleFor(engine::Size line, int lineWidth)
{
    constexpr float kMinTextWidth = 177;
    constexpr float kMinHeight = 90;
    constexpr float kLineGap = 10;
    constexpr float kSidePadding = 20;

    // At least 1, so that an empty greeting can't cause a division by zero.
    const auto limit = static_cast<float>(std::max(lineWidth, 1));
    const float lines = std::max(1.0f, std::ceil(line.width / limit));
    const float width = std::max(std::min(line.width, limit), kMinTextWidth) + 2 * kSidePadding;
    const float height = std::max(std::trunc((line.height + kLineGap) * lines + line.height), kMinHeight);

    // The text stands above the middle, since the bubble's tail takes up the bottom.
    const float halfLine = line.height / 2;
    // Three lines of height 24 give 12 * 2 + 52 = 76.
    const float textY = lines == 1 ? 56 : lines == 2 ? halfLine + 45 : halfLine * (lines - 1) + 52;
    return {{width, height}, {std::trunc(width / 2), textY}};
}

std::string roomCardFrame(int level, int number)
{
    // Every level other than these two, the diamond level included, uses the primary series.
    const char* const series = level == roomLevel::kIntermediate ? "intermediate"
                               : level == roomLevel::kSenior     ? "senior"
                                                                 : "primary";
    return fmt::format("texas_hall_{}_{}.png", series, number);
}

std::string blindsText(const roomListItem_t& room)
{
    // The clamp keeps the doubling within int: the largest result is 2 * 1073741823 = 2147483646,
    // and a negative small blind counts as 0.
    const int bigBlind = 2 * std::clamp(room.smallBlind, 0, INT_MAX / 2);
    return localizedFormat("str_blind_num", wtoformatNumberBlind_label(room.smallBlind),
                           wtoformatNumberBlind_label(bigBlind));
}

// Without a positive minimum there is no limit to show and the text is empty. Without a positive
// maximum the range stays open, so the minimum stands alone with no dash.
std::string entryLimitText(const roomListItem_t& room, int tableSize)
{
    if (room.minMoney <= 0)
        return {};
    std::string text =
        localizedFormat("str_gamehall_room_enter_limit", tableSize) + wtoformatNumberBlind_label(room.minMoney);
    if (room.maxMoney > 0)
        text += "-" + wtoformatNumberBlind_label(room.maxMoney);
    return text;
}

std::string onlineText(int count)
{
    return fmt::format("{}{} {}", LocalizedIt("str_friend_online"), LocalizedIt("str_point_semicolon"), count);
}
