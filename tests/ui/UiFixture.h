#pragma once

#include "tests/engine/EngineFixture.h"

#include <json/value.h>

/// The headless engine with the game's generated resources, in English, but without the running game.
class UiFixture : public engine::EngineFixture {
protected:
    UiFixture();
    ~UiFixture() override;

    /// Fits the design size to a screen of so many pixels.
    static void useScreen(engine::Size pixels);

    static Json::Value parse(const std::string& json);
    /// The text of a layout file with these nodes, which are separated by commas.
    static std::string layoutText(const std::string& nodes);
    /// Writes a file into the layout folder. The registry lasts as long as the process, so use a name only once.
    void writeLayout(const std::string& file, const std::string& content);
};
