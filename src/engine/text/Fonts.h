#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The faces behind the system font, as paths for the file utilities. Each character is drawn with the first face that
/// has it: Latin (with Vietnamese), then Chinese; Thai has its own.
struct FontFiles {
    std::string regular;
    std::string bold;
    std::string chinese;
    std::string thai;
};

struct FontStyle {
    float size = 24;
    bool bold = false;

    bool operator==(const FontStyle&) const = default;
};

/// Names the faces, which are opened when first needed. A face that cannot be opened is logged and draws nothing.
void setFontFiles(FontFiles files);

/// The width of one line of UTF-8 text, in design pixels.
float measureText(std::string_view line, FontStyle style);

/// The distance between two lines.
float lineHeight(FontStyle style);

} // namespace engine
