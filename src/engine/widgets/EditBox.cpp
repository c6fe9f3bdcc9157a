/*
 * Edits one line of text while the box holds the input focus. Typed text and keys arrive through
 * the TextReceiver methods, change m_line, and reach the screen through showEdit and layOut; the
 * delegate is told after that. Text that the input method has not finished stays apart in
 * m_composition and is only drawn at the caret. Focus is the one record of whether the box is
 * being edited, so layOut gives different results before and after it changes.
 */
#include "engine/widgets/EditBox.h"

#include "engine/render/DrawList.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::string_view kBlinkTimer = "blink";
constexpr std::string_view kPasswordDot = "•";
constexpr std::uint8_t kPlaceholderOpacity = 150;

} // namespace

EditBox* EditBox::create(Size size, std::string_view background, ImageSource source)
{
    return makeWith<EditBox>([&](EditBox& box) {
        const SpriteFrame frame = findPicture(background, source);
        box.setMainFrame(frame);
        box.setContentSize(size);
        return frame || background.empty();
    });
}

EditBox::EditBox() : m_label(Label::create()), m_caret(DrawNode::create())
{
    setSliced(true);
    // With the anchor at the left edge, the label's x is where the text begins. The caret and
    // caretNearest count from there.
    m_label->setAnchorPoint({0, 0.5f});
    m_caret->setVisible(false);
    addPart(m_label);
    addPart(m_caret);
}

EditBox::~EditBox()
{
    // The focus must not go on pointing at a box that is gone.
    input::releaseFocus(this);
}

std::string EditBox::getShownText() const
{
    return m_label->getText();
}

void EditBox::setText(std::string_view text)
{
    m_line.setText(text);
    m_composition.clear();
    layOut();
}

void EditBox::setPlaceholder(std::string_view text)
{
    m_placeholder = text;
    layOut();
}

void EditBox::setFontSize(float size)
{
    m_label->setFontSize(size);
    layOut();
}

void EditBox::setFontColor(Rgb color)
{
    m_label->setColor(color);
    m_caret->setColor(color);
}

void EditBox::setMaxLength(int length)
{
    // A negative length cast straight to size_t would become a huge limit; as 0 it means none.
    m_line.setMaxLength(static_cast<std::size_t>(std::max(length, 0)));
}

void EditBox::setPassword(bool password)
{
    m_password = password;
    layOut();
}

bool EditBox::isEditing() const
{
    return input::getFocus() == this;
}

void EditBox::onExit()
{
    stopEditing();
    PictureWidget::onExit();
}

void EditBox::onTouch(TouchEvent event, const Touch& touch)
{
    if (event != TouchEvent::Ended)
        return;
    if (!isEditing())
        return startEditing();
    // The tap that starts editing leaves the caret at the end. Only later taps place it.
    m_line.setCaret(caretNearest(toLocal(touch.location).x));
    showEdit(false);
}

void EditBox::startEditing()
{
    if (isEditing())
        return;
    m_line.setCaret(m_line.length());
    input::setFocus(this);
    showEdit(false);
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::layOut()
{
    const Size size = getContentSize();
    // At least 1, which also keeps the lower bound of the clamp below the upper one.
    const float room = std::max(size.width - 2 * kPadding, 1.0f);
    const std::string before = shownHead(m_line.caret());
    // The head up to the caret is a prefix of the whole shown text, in dots as well, so its size
    // in bytes is the place to insert at.
    const std::string text = shownHead(m_line.length()).insert(before.size(), m_composition);
    const float compositionX = widthOf(before);
    const float caretX = widthOf(before + m_composition);

    // Move no further than it takes to keep the caret in sight.
    m_shift = std::clamp(std::min(m_shift, widthOf(text) - room), caretX - room, caretX);
    // With room for 180 and a text 300 wide, a caret at 300 gives a shift of 120. Moving the caret
    // back to 50 lowers it to 50, just enough to show the caret. A short text would get a negative
    // shift, which becomes 0, and a box that is not being edited shows its text from the start.
    m_shift = isEditing() ? std::max(m_shift, 0.0f) : 0;

    m_label->setFitWidth(text.empty() ? room : 0);
    m_label->setText(text.empty() ? m_placeholder : text);
    m_label->setOpacity(text.empty() ? kPlaceholderOpacity : kOpaque);
    m_label->setPosition(kPadding - m_shift, size.height / 2);

    // The input method's unfinished text is underlined.
    const float height = std::min(lineHeight({m_label->getFontSize()}), size.height);
    // Sharing the label's position lets the rectangles below use offsets within the text, with y =
    // 0 at its middle.
    m_caret->setPosition(m_label->getPosition());
    m_caret->clear();
    // Drawn in white, so that the node's colour from setFontColor tints it.
    m_caret->fillRect({caretX, -height / 2, kCaretWidth, height}, withAlpha(kWhite));
    m_caret->fillRect({compositionX, -height / 2, caretX - compositionX, kCaretWidth}, withAlpha(kWhite));
}

void EditBox::drawTree(DrawList& list, const Transform& toWorld, Rgba color)
{
    // Clipping costs a draw call, so only a text that sticks out pays for it.
    const bool overflows = m_label->getContentSize().width > getContentSize().width - kPadding;
    if (overflows)
        list.pushScissor(toWorld.bounds({{}, getContentSize()}));
    PictureWidget::drawTree(list, toWorld, color);
    if (overflows)
        list.popScissor();
}

void EditBox::onTextTyped(std::string_view text)
{
    m_composition.clear();
    showEdit(m_line.type(text));
}

void EditBox::onTextComposed(std::string_view text)
{
    // A password shows nothing of a composition, which would otherwise be readable.
    m_composition = m_password ? std::string_view() : text;
    showEdit(false);
}

void EditBox::onEditKey(EditKey key)
{
    // While it composes, the keys belong to the input method.
    if (!m_composition.empty())
        return;
    if (key != EditKey::Enter) {
        showEdit(m_line.press(key));
        return;
    }
    // Enter ends editing by the same path as a lost focus, so the delegate hears of both the end
    // and the return.
    onFocusLost();
    if (m_delegate)
        m_delegate->editBoxReturn(this);
}

void EditBox::onFocusLost()
{
    // Stops first, so that the delegate finds the box already out of editing.
    stopEditing();
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::stopEditing()
{
    input::releaseFocus(this);
    unschedule(kBlinkTimer);
    m_caret->setVisible(false);
    m_composition.clear();
    // Must follow the release of the focus: only then does layOut set the shift back to 0.
    layOut();
}

void EditBox::showEdit(bool textChanged)
{
    layOut();
    // Shown at once after an edit, so that the caret is not lost in the dark half of a blink while
    // the player types.
    m_caret->setVisible(true);
    schedule(kBlinkTimer, kBlinkSeconds, [this] { m_caret->setVisible(!m_caret->isVisible()); });
    if (textChanged && m_delegate)
        m_delegate->editBoxTextChanged(this, getText());
}

std::string EditBox::shownHead(std::size_t count) const
{
    if (!m_password)
        return m_line.head(count);
    std::string dots;
    while (count-- > 0)
        dots += kPasswordDot;
    return dots;
}

float EditBox::widthOf(std::string_view text) const
{
    return text.empty() ? 0 : measureText(text, {m_label->getFontSize()});
}

std::size_t EditBox::caretNearest(float x) const
{
    x -= m_label->getPosition().x;
    std::size_t place = 0;
    // The caret passes a character when x lies beyond its middle. With two characters 10 wide
    // each, the middles are at 5 and 15, so x = 14 gives place 1 and x = 16 gives place 2.
    while (place < m_line.length() && (widthOf(shownHead(place)) + widthOf(shownHead(place + 1))) / 2 < x)
        ++place;
    return place;
}

} // namespace engine
