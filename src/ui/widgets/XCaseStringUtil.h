#pragma once

#include <string>
#include <vector>

/// A UTF-8 text split into characters, for counting and cutting nicknames.
class XCaseStringUtil {
public:
    explicit XCaseStringUtil(std::string text = {});

    /// Starts again with another text.
    void init(std::string text);

    static bool isEnglishChar(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
    bool isAllEn() const;

    /// The number of characters.
    int getLength() const { return static_cast<int>(m_characters.size()); }

    /// The characters `from` to `to`, counted from 1 and both included. With `dot`, a "." shows that more followed.
    std::string sub(int from, int to, bool dot) const;

private:
    void parseString();

    std::string m_text;
    std::vector<std::string> m_characters;
};
