/*
 * Draws a background with a mark centred on it, and flips the selection on a tap. A tap comes in
 * through releaseUpEvent and goes on to onTapped, which calls setSelected and then the callback.
 * The setters of pictures, mark mode and selection finish in updateLook, which works out the whole
 * look afresh from the stored state.
 */
#include "engine/widgets/CheckButton.h"

#include "engine/scene/NineSlice.h"

namespace engine {

CheckButton* CheckButton::create(const CheckPictures& pictures, ImageSource source)
{
    return makeWith<CheckButton>([&](CheckButton& button) { return button.setPictures(pictures, source); });
}

CheckButton::CheckButton() : m_mark(Sprite::create())
{
    addPart(m_mark);
}

bool CheckButton::setPictures(const CheckPictures& pictures, ImageSource source)
{
    // Looked up before any member changes, so that a failure leaves the old look whole.
    const SpriteFrame background = findPicture(pictures.background, source);
    if (!background)
        return false;
    m_background = background;
    // An optional picture that is not found replaces the earlier one with an empty frame, and
    // updateLook then falls back.
    m_pressedBackground = findPicture(pictures.pressedBackground, source);
    m_disabledBackground = findPicture(pictures.disabledBackground, source);
    m_markFrame = findPicture(pictures.mark, source);
    m_disabledMark = findPicture(pictures.disabledMark, source);
    setMainFrame(m_background);
    updateLook();
    return true;
}

void CheckButton::setMarkShown(MarkShown when)
{
    m_markShown = when;
    updateLook();
}

void CheckButton::setSelected(bool selected)
{
    m_selected = selected;
    updateLook();
}

void CheckButton::onTapped()
{
    setSelected(!m_selected);
    // The copy keeps the function alive while it runs, even if it sets another callback.
    if (const SelectCallback callback = m_selectCallback)
        callback(this, m_selected);
}

void CheckButton::releaseUpEvent()
{
    PictureWidget::releaseUpEvent();
    onTapped();
}

void CheckButton::updateLook()
{
    const SpriteFrame& state = !isEnabled() ? m_disabledBackground : isPressed() ? m_pressedBackground : m_background;
    showFrame(state ? state : m_background);
    const bool hasMark = m_mark->setFrame(!isEnabled() && m_disabledMark ? m_disabledMark : m_markFrame);
    const bool wantsMark = m_markShown == MarkShown::WhenSelected ? m_selected : m_markShown == MarkShown::Always;
    m_mark->setVisible(hasMark && wantsMark);

    for (Node* part : std::initializer_list<Node*>{getPicture(), m_mark}) {
        part->setColor(isEnabled() || m_disabledBackground ? kWhite : kDisabledTint);
        // The zoom is a share added to 1: 0.1 gives a scale of 1.1, and -0.1 gives 0.9.
        part->setScale(isPressed() && !m_pressedBackground ? 1 + m_pressZoom : 1);
    }
}

void CheckButton::layOut()
{
    m_mark->setPosition(getContentSize().center());
}

} // namespace engine
