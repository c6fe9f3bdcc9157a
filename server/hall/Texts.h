#pragma once

#include "app/Locale.h"

#include <string_view>

namespace server {

/// What the server words itself, because the client shows it as it comes.
enum class Text {
    WelcomeNotice,
    PlayMoneyNotice,
    DailyNotice,
    NewVersion,
    StarterPack,
    BonusPack,  ///< A format for the percentage.
    ChipsOrder, ///< This and the next are formats for the amount.
    DiamondsOrder,
    PayLink, ///< A format for the price.
    OrderPaid,
};

/// In English when the language is not one of the client's seven.
std::string_view textFor(Text text, Language language);

} // namespace server
