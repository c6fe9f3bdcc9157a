#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// Something that can hold the keyboard focus, such as an edit box. It must call `input::releaseFocus` before it dies.
class TextReceiver {
public:
    /// Finished UTF-8 text: typed, pasted or committed by an input method.
    virtual void onTextTyped(std::string_view text) = 0;
    /// The input method's unfinished text, which replaces the previous one and may be empty.
    virtual void onTextComposed(std::string_view text) = 0;
    virtual void onEditKey(EditKey key) = 0;
    /// Another receiver took the focus, a touch began outside the input area, or the back key was pressed.
    virtual void onFocusLost() = 0;
    /// In world coordinates. Touches inside keep the focus, and the input method opens beside it.
    virtual Rect getInputArea() const = 0;

protected:
    ~TextReceiver() = default;
};

/// The entrance for all input. The window calls these functions, and so do tests and scripts, so both take the same
/// road. Locations are world coordinates. There is one touch at a time.
namespace input {

void touchBegan(Vec2 location);
void touchMoved(Vec2 location);
void touchEnded(Vec2 location);
void touchCancelled();
void wheel(Vec2 location, Vec2 notches);

/// Ends text editing if there is any, and raises `events::kBackKey` otherwise.
void pressBack();

/// These three reach the receiver that has the focus, and tell whether there was one.
bool typeText(std::string_view text);
bool composeText(std::string_view text);
bool pressEditKey(EditKey key);

/// Moves the focus, to nobody if null. The previous holder hears `onFocusLost`.
void setFocus(TextReceiver* receiver);
/// Gives the focus up, without a notification, if this receiver has it.
void releaseFocus(const TextReceiver* receiver);
TextReceiver* getFocus();

} // namespace input
} // namespace engine
