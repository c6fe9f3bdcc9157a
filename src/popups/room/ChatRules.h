#pragma once

#include <string>
#include <string_view>

/// What the two ends of the table's chat agree on.
namespace chat {

/// The most characters that a player can type into one message.
inline constexpr int kMaxLength = 80;

/// Goes with a typed text, where a quick phrase has its number.
inline constexpr int kFreeText = -1;

/// Expressions come in pages, counted from 1. The last page holds stills, the others animations.
inline constexpr int kPageCount = 3;
inline constexpr int kStillPage = 3;

/// An expression's id is its page times this, plus its number. Lower ids are props.
inline constexpr int kIdsPerPage = 1000;

/// Joins the digits of the page and of the item's place on it, counted from 1: 19 is followed by 110.
constexpr int expressionNumber(int page, int item)
{
    return page * (item < 10 ? 10 : 100) + item;
}

constexpr int expressionId(int page, int item)
{
    return page * kIdsPerPage + expressionNumber(page, item);
}

int phraseCount();
/// A quick phrase, counted from 1, in the player's own language. Empty when this client does not know it.
std::string quickPhrase(int number);

/// The texture pack of a page's buttons, and the frame in it of an expression's number.
std::string buttonPack(int page);
std::string buttonFrame(int number);

/// A received text as a bubble can hold it: on one line, and cut where its sender could not have typed any more.
std::string shownText(std::string_view text);

} // namespace chat
