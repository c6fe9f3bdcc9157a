#pragma once

#include "engine/input/Input.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which characters may be typed: all printable ones, digits, or digits with "+", "*", "#" and "-".
enum class InputMode { Text, Numeric, PhoneNumber };

/// One line of text with a caret. It is always valid UTF-8, and lengths and places count characters, not bytes.
class EditLine {
public:
    std::string text() const { return head(m_characters.size()); }
    /// The first `count` characters.
    std::string head(std::size_t count) const;
    std::size_t length() const { return m_characters.size(); }
    std::size_t caret() const { return m_caret; }

    void setMode(InputMode mode) { m_mode = mode; }
    /// 0 means no limit.
    void setMaxLength(std::size_t length) { m_maxLength = length; }
    /// Mode and limit bind only what is typed. The caret goes to the end.
    void setText(std::string_view text);
    void setCaret(std::size_t place);

    /// Both tell whether the text has changed.
    bool type(std::string_view text);
    bool press(EditKey key);

private:
    bool insert(std::string_view text, InputMode mode, std::size_t maxLength);

    /// Each as its UTF-8 bytes.
    std::vector<std::string> m_characters;
    std::size_t m_caret = 0;
    std::size_t m_maxLength = 0;
    InputMode m_mode = InputMode::Text;
};

} // namespace engine
