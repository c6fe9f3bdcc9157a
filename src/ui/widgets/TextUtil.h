#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The first `count` characters of a name, with nothing appended.
std::string getSubName(std::string_view name, int count);

/// The first `count` characters of an ASCII name, or half as many of any other, and a "." if that cuts it.
std::string getSubNameZE(std::string_view name, int count);

/// Appends the pieces between the separators to `pieces`. Empty pieces are dropped, and the others lose all their white
/// space, inside as well as at the ends.
void SplitString(std::string_view text, char separator, std::vector<std::string>& pieces);

/// The text without any of its ASCII white space.
std::string remove_space(std::string_view text);

/// Replaces `from` until none is left, also where a replacement forms a new one. When `to` holds `from`, that would
/// never end, so each occurrence is then replaced once.
std::string& replace_all(std::string& text, std::string_view from, std::string_view to);

/// Replaces each occurrence of `from` once.
std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to);

/// Removes the first `count` occurrences of `value`.
void DeleteVector(std::vector<unsigned char>& bytes, unsigned char value, int count);
