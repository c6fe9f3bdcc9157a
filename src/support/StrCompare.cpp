#include "support/Str.h"

#include "support/StrAscii.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using Fold = char (*)(char);

constexpr int kWhole = std::numeric_limits<int>::max();

constexpr char asItIs(char c)
{
    return c;
}

Fold foldFor(bool caseSensitive)
{
    return caseSensitive ? asItIs : ascii::upper;
}

/// Moves both strings to their first difference within `n` characters and gives its sign.
int compare(const char*& a, const char*& b, int n, Fold fold)
{
    for (; n > 0; --n, ++a, ++b) {
        const signed char left = fold(*a);
        const signed char right = fold(*b);
        if (left != right)
            return left < right ? -1 : 1;
        if (left == '\0')
            break;
    }
    return 0;
}

bool isColorEscape(const char* s)
{
    return s[0] == '^' && s[1] != '\0' && s[1] != ' ';
}

std::string withoutColors(const char* s)
{
    std::string plain;
    while (s && *s) {
        if (isColorEscape(s))
            s += 2;
        else
            plain += *s++;
    }
    return plain;
}

bool isDoubled(const char* s, char c)
{
    return s[0] == c && s[1] == c;
}

/// Takes the plain characters up to the next wildcard off the filter.
std::string takeLiteral(const char*& filter)
{
    std::string literal;
    while (*filter && *filter != '*' && *filter != '?' && (*filter != '[' || isDoubled(filter, '['))) {
        literal += *filter;
        filter += *filter == '[' ? 2 : 1;
    }
    return literal;
}

/// Takes a set, whose opening bracket is already gone, off the filter and says whether it holds `c`.
bool takeSet(const char*& filter, char c, Fold fold)
{
    const auto atEnd = [](const char* s) { return *s == '\0' || (*s == ']' && !isDoubled(s, ']')); };
    const auto takeMember = [&] {
        const char member = *filter;
        filter += member == ']' ? 2 : 1;
        return fold(member);
    };
    bool found = false;
    while (!atEnd(filter)) {
        const char low = takeMember();
        char high = low;
        if (*filter == '-' && !atEnd(filter + 1)) {
            ++filter;
            high = takeMember();
        }
        found |= low <= fold(c) && fold(c) <= high;
    }
    if (*filter)
        ++filter;
    return found;
}

} // namespace

int icStr::FindChar(const char* str, char c, int start, int end)
{
    const char text[] = {c, '\0'};
    return c == '\0' ? -1 : FindText(str, text, true, start, end == -1 ? -1 : end + 1);
}

int icStr::FindText(const char* str, const char* text, bool caseSensitive, int start, int end)
{
    const int available = static_cast<int>(std::strlen(str));
    const int length = static_cast<int>(std::strlen(text));
    const int last = (end == -1 ? available : std::min(end, available)) - length;
    for (int i = std::max(start, 0); i <= last; ++i) {
        if ((caseSensitive ? Cmpn(str + i, text, length) : Icmpn(str + i, text, length)) == 0)
            return i;
    }
    return -1;
}

bool icStr::Filter(const char* filter, const char* name, bool caseSensitive)
{
    const Fold fold = foldFor(caseSensitive);
    while (*filter) {
        const char token = *filter++;
        if (token == '*') {
            const std::string literal = takeLiteral(filter);
            const int at = FindText(name, literal.c_str(), caseSensitive);
            if (at < 0)
                return false;
            name += at + literal.size();
            continue;
        }
        const char c = *name++;
        if (c == '\0')
            return false;
        if (token == '[' && *filter != '[') {
            if (!takeSet(filter, c, fold))
                return false;
            continue;
        }
        if (token == '[')
            ++filter;
        if (token != '?' && fold(token) != fold(c))
            return false;
    }
    return true;
}

bool icStr::IsNumeric(const char* s)
{
    const std::string_view digits = *s == '-' ? s + 1 : s;
    return digits.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(digits, '.') <= 1;
}

bool icStr::HasLower(const char* s)
{
    return s && std::ranges::any_of(std::string_view(s), [](char c) { return ascii::upper(c) != c; });
}

bool icStr::HasUpper(const char* s)
{
    return s && std::ranges::any_of(std::string_view(s), [](char c) { return ascii::lower(c) != c; });
}

int icStr::Cmp(const char* a, const char* b)
{
    return Cmpn(a, b, kWhole);
}

int icStr::Cmpn(const char* a, const char* b, int n)
{
    return compare(a, b, n, asItIs);
}

int icStr::Icmp(const char* a, const char* b)
{
    return Icmpn(a, b, kWhole);
}

int icStr::Icmpn(const char* a, const char* b, int n)
{
    return compare(a, b, n, ascii::lower);
}

int icStr::IcmpNoColor(const char* a, const char* b)
{
    return Icmp(withoutColors(a).c_str(), withoutColors(b).c_str());
}

int icStr::IcmpPath(const char* a, const char* b)
{
    return IcmpnPath(a, b, kWhole);
}

int icStr::IcmpnPath(const char* a, const char* b, int n)
{
    const int order = compare(a, b, n, ascii::foldPath);
    if (order == 0)
        return 0;
    const bool aGoesDeeper = std::strpbrk(a, "/\\");
    const bool bGoesDeeper = std::strpbrk(b, "/\\");
    if (aGoesDeeper == bGoesDeeper)
        return order;
    return aGoesDeeper ? -1 : 1;
}

int icStr::LengthWithoutColors(const char* s)
{
    return static_cast<int>(withoutColors(s).size());
}

char* icStr::RemoveColors(char* s)
{
    if (s)
        std::strcpy(s, withoutColors(s).c_str());
    return s;
}
