/*
 * Picks the picture, tint and scale that fit the button's state, and keeps a title centred over
 * it. setPictures fills the three frames, and updateLook chooses among them. The title label
 * exists only after getTitleLabel is first called, so the other methods check for it.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTitleMargin = 14;
constexpr float kTitleMarginShare = 0.08f;

/// False when the picture is named but missing.
bool replaceFrame(SpriteFrame& frame, std::string_view name, ImageSource source)
{
    const SpriteFrame found = findPicture(name, source);
    if (found)
        frame = found;
    // An empty name counts as success, since it asks for no change.
    return found || name.empty();
}

} // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled, ImageSource source)
{
    return makeWith<Button>([&](Button& button) { return button.setPictures(normal, pressed, disabled, source); });
}

bool Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled,
                         ImageSource source)
{
    // Only the normal picture decides the result. The other two are optional, because updateLook
    // has a fallback for each.
    const bool found = replaceFrame(m_normalFrame, normal, source);
    replaceFrame(m_pressedFrame, pressed, source);
    replaceFrame(m_disabledFrame, disabled, source);
    setMainFrame(m_normalFrame);
    updateLook();
    return found;
}

Label* Button::getTitleLabel()
{
    if (!m_title) {
        m_title = Label::create();
        m_title->setAlignment(HAlign::Center, VAlign::Center);
        addPart(m_title);
        // The label has no place or fit width until this runs.
        layOut();
    }
    return m_title;
}

void Button::updateLook()
{
    // Disabled wins over pressed.
    const SpriteFrame& stateFrame = !isEnabled() ? m_disabledFrame : isPressed() ? m_pressedFrame : m_normalFrame;
    showFrame(stateFrame ? stateFrame : m_normalFrame);
    getPicture()->setColor(isEnabled() || m_disabledFrame ? kWhite : kDisabledTint);

    const float scale = isPressed() && (m_zoomsWhenPressed || !m_pressedFrame) ? 1 + m_pressZoom : 1;
    getPicture()->setScale(scale);
    if (m_title)
        m_title->setScale(scale);
}

void Button::layOut()
{
    if (!m_title)
        return;
    const Size size = getContentSize();
    m_title->setPosition(size.center());
    // The margin on each side is 8% of the width, up to 14. A width of 100 leaves 100 - 2 * 8 = 84
    // for the title, and a width of 300 leaves 300 - 2 * 14 = 272.
    m_title->setFitWidth(size.width - 2 * std::min(kTitleMargin, size.width * kTitleMarginShare));
}

} // namespace engine
