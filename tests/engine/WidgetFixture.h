#pragma once

#include "engine/Widgets.h"
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {

/// An engine with a few plain frames, and buttons that write down what they hear.
class WidgetFixture : public EngineFixture {
protected:
    static constexpr Rgb kRed{255, 0, 0};
    static constexpr Rgb kGreen{0, 255, 0};

    WidgetFixture()
    {
        solidFrame({100, 50}, withAlpha(kRed), "red");
        solidFrame({20, 20}, withAlpha(kGreen), "green");
    }

    /// 100 by 50, red, and green while pressed. Its touch events, apart from moves, go to `heard`.
    Button* newButton()
    {
        Button* button = Button::create("red", "green", "", ImageSource::Frame);
        button->setTouchCallback([this](Widget*, TouchEvent event) {
            if (event != TouchEvent::Moved)
                heard.push_back(event);
        });
        return button;
    }

    std::vector<TouchEvent> takeHeard() { return std::exchange(heard, {}); }

    const std::vector<TouchEvent> kTapped{TouchEvent::Began, TouchEvent::Ended};
    const std::vector<TouchEvent> kCancelled{TouchEvent::Began, TouchEvent::Cancelled};
    std::vector<TouchEvent> heard;
};

} // namespace engine
