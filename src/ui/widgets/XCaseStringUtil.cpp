/*
 * Splits a UTF-8 text into characters whenever it is set, so that counting and cutting work on
 * whole characters.
 */
#include "ui/widgets/XCaseStringUtil.h"

#include "ui/widgets/Utf8.h"

#include <algorithm>

XCaseStringUtil::XCaseStringUtil(std::string text)
{
    init(std::move(text));
}

void XCaseStringUtil::init(std::string text)
{
    m_text = std::move(text);
    parseString();
}

void XCaseStringUtil::parseString()
{
    const auto characters = utf8Characters(m_text);
    m_characters.assign(characters.begin(), characters.end());
}

bool XCaseStringUtil::isAllEn() const
{
    return std::ranges::all_of(m_text, isEnglishChar);
}

std::string XCaseStringUtil::sub(int from, int to, bool dot) const
{
    std::string result;
    // Both ends are clamped: sub(0, 9, false) of "abc" gives "abc", and a `from` beyond `to` gives
    // an empty text.
    for (int i = std::max(from, 1); i <= std::min(to, getLength()); ++i)
        result += m_characters[i - 1];
    if (dot && !m_characters.empty() && to < getLength())
        result += '.';
    return result;
}
