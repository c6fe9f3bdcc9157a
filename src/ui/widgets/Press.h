#pragma once

#include "app/AudioMusic.h"
#include "engine/widgets/Widget.h"

#include <optional>
#include <string_view>

namespace engine {
class Button;
}

/// How a button answers a finger: `PressFeedback{.scale = 1.1f, .shade = 188}`, or one of those in `press`.
struct PressFeedback {
    /// Multiplies the button's own scale while it is held.
    float scale = 1;
    /// The grey that tints it while it is held; 255 leaves its colour alone.
    std::uint8_t shade = 255;
    /// Its size while it is held, for a pressed picture that has a glow around it.
    std::optional<engine::Size> size;
    /// Played by a completed tap, before its action.
    std::optional<Sound> sound = Sound::Click;
};

namespace press {

inline constexpr PressFeedback kGrow{.scale = 1.15f};
inline constexpr PressFeedback kGrowSlightly{.scale = 1.05f};
inline constexpr PressFeedback kDarken{.shade = 155};
inline constexpr PressFeedback kDarkenSlightly{.shade = 178};
inline constexpr PressFeedback kGrowAndDarken{.scale = 1.05f, .shade = 155};
/// Only the click, and the pressed picture if the button has one.
inline constexpr PressFeedback kPlain{};
/// For a button whose action decides about the sound.
inline constexpr PressFeedback kSilent{.sound = std::nullopt};

/// For the stock pictures "ComUI/btn_big_...", "ComUI/btn_small_..." and "subView/btn_close.png" at their own sizes.
inline constexpr PressFeedback kBigButton{.size = engine::Size{338, 146}};
inline constexpr PressFeedback kSmallButton{.size = engine::Size{178, 104}};
inline constexpr PressFeedback kCloseCross{.size = engine::Size{90, 90}};

} // namespace press

/// A touch callback for a button: it shows the feedback while the button is held, and on a completed tap restores the
/// button, clicks and runs the action. The action may be empty, and may remove the button or its popup.
engine::Widget::TouchCallback onTap(std::function<void()> action, const PressFeedback& feedback = press::kGrow);

/// The same for a button that exists already.
void onTap(engine::Widget* button, std::function<void()> action, const PressFeedback& feedback = press::kGrow);

/// Runs a touch callback, then hands the colour that it gave the button to whatever else should look pressed.
engine::Widget::TouchCallback alsoTinting(engine::Widget::TouchCallback callback,
                                          std::function<void(engine::Rgb)> tint);

/// Gives a button that shows a state, such as a tab or a check box, one frame for both rest and press.
void setButtonFrame(engine::Button* button, std::string_view frame);
