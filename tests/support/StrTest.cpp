/*
 * Exercises the string class through tables of cases and single calls: editing in place, wildcard
 * filters, comparison, searching, number formatting and bounded printing. In the two tables each
 * row is independent, and a failed check prints its row or its inputs. The remaining tests pin
 * down edge values such as inclusive ends, cut-off lengths and return codes.
 */
#include "support/Str.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Str, EditsInPlace)
{
    // Stripping a character or a text repeats until it no longer fits, so "ababa" without leading
    // "ab" leaves "a". Replace does not look again at what it has inserted: in "aaaXa" the first
    // two letters become three, the third stays, and the result is "aaaaXa".
    const struct {
        const char* before;
        // Several edits pass the string as its own destination, so the result must not overwrite
        // the source while it is still being read.
        std::function<void(icStr&)> edit;
        const char* after;
    } cases[] = {
        {"abcdef", [](icStr& s) { s = s.c_str() + 2; }, "cdef"},
        {"abc", [](icStr& s) { s = nullptr; }, ""},
        {"xxaxx", [](icStr& s) { s.StripLeading('x'); }, "axx"},
        {"xxx", [](icStr& s) { s.StripTrailing('x'); }, ""},
        {"ababa", [](icStr& s) { s.StripLeading("ab"); }, "a"},
        {"ababa", [](icStr& s) { s.StripTrailing("ba"); }, "a"},
        {"ab", [](icStr& s) { s.StripLeading(""); }, "ab"},
        {"é \t\n", [](icStr& s) { s.StripTrailingWhitespace(); }, "é"},
        {"\"abc\"", [](icStr& s) { s.StripQuotes(); }, "abc"},
        {"abc\"", [](icStr& s) { s.StripQuotes(); }, "abc\""},
        {"\"", [](icStr& s) { s.StripQuotes(); }, ""},
        {"aaaXa", [](icStr& s) { s.Replace("aa", "aaa"); }, "aaaaXa"},
        {"abcdef", [](icStr& s) { s.Mid(4, 10, s); }, "ef"},
        {"a.tar.gz", [](icStr& s) { s.SetFileExtension("xz"); }, "a.tar.xz"},
        {"a.b", [](icStr& s) { s.DefaultFileExtension(".c"); }, "a.b"},
        {"a", [](icStr& s) { s.DefaultFileExtension(".c"); }, "a.c"},
        {"\\a", [](icStr& s) { s.DefaultPath("base/"); }, "\\a"},
        {"", [](icStr& s) { s.DefaultPath("base/"); }, "base/"},
        {"a", [](icStr& s) { s.AppendPath("/b\\c"); }, "a/b/c"},
        {"a\\b/c", [](icStr& s) { s.StripFilename(); }, "a\\b"},
        {"c", [](icStr& s) { s.StripFilename(); }, ""},
        {"a/b/", [](icStr& s) { s.StripPath(); }, ""},
        {"a/b/c", [](icStr& s) { s.ExtractFilePath(s); }, "a/b/"},
        {"a/b/", [](icStr& s) { s.ExtractFileName(s); }, "b/"},
        {"", [](icStr& s) { s.ExtractFileName(s); }, ""},
        {"a.d/b.tar.gz", [](icStr& s) { s.ExtractFileBase(s); }, "b"},
        {"b.tar.gz", [](icStr& s) { s.ExtractFileExtension(s); }, "gz"},
        {"name", [](icStr& s) { s.ExtractFileExtension(s); }, ""},
        {"", [](icStr& s) { icStr::StripMediaName("Art\\Card.PNG", s); }, "art/card"},
    };
    for (const auto& c : cases) {
        icStr text = c.before;
        c.edit(text);
        // The pointer difference is the row's index, which identifies the failing case.
        EXPECT_STREQ(text.c_str(), c.after) << "case " << &c - cases;
    }
}

TEST(Str, MatchesWildcards)
{
    // A filter that runs out before the name still matches, so "abc" accepts "abcdef". A doubled
    // bracket stands for the bracket itself, and a set left open, as in "[ab", still works.
    const struct {
        const char *filter, *name;
        bool caseSensitive, matches;
    } cases[] = {
        {"*.png", "icon.png", true, true}, {"*.png", "icon.PNG", true, false}, {"*.png", "icon.PNG", false, true},
        {"a?c", "abc", true, true},        {"a?", "a", true, false},           {"abc", "abcdef", true, true},
        {"[a-c]x", "Bx", false, true},     {"[a-c]x", "Bx", true, false},      {"[a-]x", "-x", true, true},
        {"[a]]b]x", "]x", true, true},     {"[[a", "[a", true, true},          {"*[[1", "ab[1", true, true},
        {"[ab", "b", true, true},          {"[ab]", "", true, false},          {"a**", "a", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(icStr::Filter(c.filter, c.name, c.caseSensitive), c.matches) << c.filter << " on " << c.name;
}

TEST(Str, ComparesAndSearches)
{
    EXPECT_EQ(icStr::Cmp("b", "a"), 1);
    EXPECT_EQ(icStr::Cmp("a", "ab"), -1);
    EXPECT_EQ(icStr::Icmpn("ABx", "aby", 2), 0);
    // A caret with a digit is a colour code and is skipped, which leaves "Ab" and "aB" to compare
    // without case.
    EXPECT_EQ(icStr::IcmpNoColor("^1A^2b", "aB^3"), 0);
    // Only "^1" is left out; the carets before the space and at the end count as text, which makes
    // five.
    EXPECT_EQ(icStr::LengthWithoutColors("^1a^ b^"), 5);
    EXPECT_EQ(icStr::IcmpPath("A\\B", "a/b"), 0);
    // A folder sorts before a file at the same level, so "sub/" comes before "file", and below
    // "z/" comes before "bc" despite the letters.
    EXPECT_EQ(icStr::IcmpPath("dir/file", "dir/sub/file"), 1);
    EXPECT_EQ(icStr::IcmpPath("a/z/c", "a/bc"), -1);

    // The end index is inclusive here: the second 'a' at 3 is found with end 3 but not with end 2.
    EXPECT_EQ(icStr::FindChar("abcabc", 'a', 1, 3), 3);
    EXPECT_EQ(icStr::FindChar("abcabc", 'a', 1, 2), -1);
    EXPECT_EQ(icStr::FindText("abcabc", "BC", false, 2), 4);
    // The second "bc" takes up positions 4 and 5 and does not fit before end 5, so this end is
    // exclusive, unlike that of FindChar.
    EXPECT_EQ(icStr::FindText("abcabc", "bc", true, 2, 5), -1);
    EXPECT_TRUE(icStr::CheckExtension("card.PNG", ".png"));
    EXPECT_FALSE(icStr::CheckExtension("card.jpg", ".png"));
    EXPECT_TRUE(icStr::IsNumeric("-12.5"));
    EXPECT_FALSE(icStr::IsNumeric("1.2.3"));
    EXPECT_EQ(icStr("A.txt").FileNameHash(), 279);
}

TEST(Str, FormatsNumbersAndUnits)
{
    const float values[] = {1.5f, 20, 0.25f};
    EXPECT_STREQ(icStr::FloatArrayToString(values, 3, 3), "1.5 20 0.25");
    EXPECT_STREQ(icStr::FloatArrayToString(values, 3, 0), "2 20 0");

    icStr text;
    // Exactly 1024 stays in the smaller unit. The return value is the index of the unit used:
    // 1572864 is 1.5 * 1024 * 1024, which gives unit 2.
    EXPECT_EQ(text.BestUnit("%.2f", 1024, icStr::MEASURE_BYTES), 0);
    EXPECT_STREQ(text.c_str(), "1024.00 B");
    EXPECT_EQ(text.BestUnit("%.2f", 1572864, icStr::MEASURE_BYTE_RATE), 2);
    EXPECT_STREQ(text.c_str(), "1.50 MB/s");

    // Results are padded on the left to eleven characters, and longer ones are not cut. Negative
    // numbers get the padding but no separators.
    EXPECT_STREQ(icStr::FormatNumber(1000050).c_str(), "  1,000,050");
    EXPECT_STREQ(icStr::FormatNumber(2147483647).c_str(), "2,147,483,647");
    EXPECT_STREQ(icStr::FormatNumber(-1234567).c_str(), "   -1234567");
}

TEST(Str, FormattingStaysInsideItsBuffers)
{
    char small[6];
    // A cut text returns the buffer size, 6, not the eight characters wanted; five of them and the
    // terminator fit.
    EXPECT_EQ(icStr::snPrintf(small, sizeof small, "%d", 12345678), 6);
    EXPECT_STREQ(small, "12345");
    // Shortening the text to "123" leaves room for two more characters before the terminator.
    small[3] = '\0';
    icStr::Append(small, sizeof small, "abc");
    EXPECT_STREQ(small, "123ab");

    const std::string huge(40000, 'x');
    icStr text;
    EXPECT_EQ(sprintf(text, "%s", huge.c_str()), -1);
    EXPECT_EQ(text.Length(), 31998);

    const char* first = va("%s", huge.c_str());
    // The first result must survive three later calls, so a caller can use four results of va in
    // one expression.
    for (int i = 0; i < 3; ++i)
        va("%d", i);
    EXPECT_EQ(first, huge.substr(0, 16383));
}
