#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

/// The support library's string: a std::string with the operations that names and paths need, and static helpers for
/// C strings. Case is ASCII only. A colour escape is a caret followed by any character but a space.
class icStr {
public:
    enum Measure_t { MEASURE_BYTES, MEASURE_BYTE_RATE };

    icStr() = default;
    icStr(const char* text) { *this = text; }
    /// The text may be null, or lie inside this string.
    icStr& operator=(const char* text);
    bool operator==(const icStr&) const = default;

    const char* c_str() const { return m_text.c_str(); }
    int Length() const { return static_cast<int>(m_text.size()); }

    /// Makes room for `amount` bytes, rounded up to a multiple of 32.
    void ReAllocate(int amount, bool keepOld);
    void FreeData();

    void StripLeading(char c);
    void StripLeading(const char* text);
    bool StripLeadingOnce(const char* text);
    void StripTrailing(char c);
    void StripTrailing(const char* text);
    bool StripTrailingOnce(const char* text);
    void StripTrailingWhitespace();
    /// Removes an opening double quote, and the closing one if there is one.
    void StripQuotes();
    void Replace(const char* old, const char* replacement);

    /// The index of the last `c`, or -1.
    int Last(char c) const;
    icStr Mid(int start, int count) const;
    void Mid(int start, int count, icStr& out) const { out = Mid(start, count); }

    // Paths. Slashes and backslashes both separate.
    void BackSlashesToSlashes();
    void StripFileExtension();
    /// Cuts at the first dot rather than the last.
    void StripAbsoluteFileExtension();
    void SetFileExtension(const char* extension);
    void DefaultFileExtension(const char* extension);
    /// Puts `base`, as it stands, in front of a relative path.
    void DefaultPath(const char* base);
    void AppendPath(const char* text);
    void StripFilename();
    void StripPath();
    void ExtractFilePath(icStr& out) const;
    void ExtractFileName(icStr& out) const;
    void ExtractFileBase(icStr& out) const;
    void ExtractFileExtension(icStr& out) const;
    /// 0 to 1023, whatever the case, the kind of separator and the extension.
    int FileNameHash() const;
    static void StripMediaName(const char* name, icStr& out);
    /// Compares from the end. The first character of the extension, normally its dot, is not looked at.
    static bool CheckExtension(const char* name, const char* extension);

    /// Searches give an index or -1. An `end` of -1 is the end of the string.
    static int FindChar(const char* str, char c, int start = 0, int end = -1);
    static int FindText(const char* str, const char* text, bool caseSensitive = true, int start = 0, int end = -1);
    /// Whether `name` begins with what the wildcards `*`, `?` and `[a-z]` describe. `[[` is a literal bracket.
    static bool Filter(const char* filter, const char* name, bool caseSensitive);
    static bool IsNumeric(const char* s);
    static bool HasLower(const char* s);
    static bool HasUpper(const char* s);

    /// Comparisons give -1, 0 or 1.
    static int Cmp(const char* a, const char* b);
    static int Cmpn(const char* a, const char* b, int n);
    static int Icmp(const char* a, const char* b);
    static int Icmpn(const char* a, const char* b, int n);
    static int IcmpNoColor(const char* a, const char* b);
    /// What lies in a subfolder sorts before the plain entries beside it.
    static int IcmpPath(const char* a, const char* b);
    static int IcmpnPath(const char* a, const char* b, int n);

    /// These never write more than `size` bytes, and always terminate.
    static void Copynz(char* dest, const char* src, int size);
    static void Append(char* dest, int size, const char* src);
    static int LengthWithoutColors(const char* s);
    static char* RemoveColors(char* s);

    /// The length, or -1 when the text was cut.
    [[gnu::format(printf, 3, 0)]] static int vsnPrintf(char* dest, int size, const char* format, va_list args);
    /// The length that the whole text has, but at most `size`.
    [[gnu::format(printf, 3, 4)]] static int snPrintf(char* dest, int size, const char* format, ...);
    /// The values with spaces between them and no trailing zeros. The result outlives the thread's next three calls.
    static const char* FloatArrayToString(const float* values, int count, int precision);
    /// Becomes `value` in B, KB, MB or GB, whichever suits it, and returns that unit: 0 to 3.
    int BestUnit(const char* format, float value, Measure_t measure);
    void SetUnit(const char* format, float value, int unit, Measure_t measure);
    /// Right-aligned in eleven columns, with commas between the thousands of a positive number.
    static icStr FormatNumber(int number);

private:
    static icStr from(std::string_view text);
    void truncateAt(std::size_t position);
    void appendExtension(std::string_view extension);
    std::string_view fileName() const;

    std::string m_text;
};

/// These give the length, or -1 when the text was cut at 31,998 characters.
[[gnu::format(printf, 2, 3)]] int sprintf(icStr& out, const char* format, ...);
[[gnu::format(printf, 2, 0)]] int vsprintf(icStr& out, const char* format, va_list args);

/// Formats into a buffer that outlives the thread's next three calls.
[[gnu::format(printf, 1, 2)]] char* va(const char* format, ...);
