#pragma once

/// The character rules that the parts of icStr share. They do not depend on the locale.
namespace ascii {

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The form in which two spellings of one path are equal.
constexpr char foldPath(char c)
{
    return c == '\\' ? '/' : lower(c);
}

} // namespace ascii
