/*
 * Fits one picture part to a widget's box. Every change of size goes through `resize`, which fits
 * the picture and then lets a subclass place its own parts in `layOut`. A flag records whether the
 * main picture or the caller decides the size.
 */
#include "engine/widgets/PictureWidget.h"

#include "engine/scene/NineSlice.h"

namespace engine {

SpriteFrame findPicture(std::string_view name, ImageSource source)
{
    if (name.empty())
        return {};
    return source == ImageSource::Frame ? SpriteFrame::named(name) : SpriteFrame::fromFile(name);
}

PictureWidget::PictureWidget() : m_picture(NineSlice::create())
{
    m_picture->setSliced(false);
    addPart(m_picture);
}

void PictureWidget::setContentSize(Size size)
{
    // Cleared here only, which is why the picture's own size is applied through `resize` and not
    // through this function.
    m_sizedByPicture = false;
    resize(size);
}

void PictureWidget::setSizedByPicture(bool sized)
{
    m_sizedByPicture = sized;
    if (sized)
        resize(m_pictureSize);
}

void PictureWidget::setSliced(bool sliced)
{
    m_picture->setSliced(sliced);
}

void PictureWidget::setCapInsets(const Rect& middle)
{
    m_picture->setCapInsets(middle);
}

void PictureWidget::setFlippedX(bool flipped)
{
    m_picture->setFlippedX(flipped);
}

void PictureWidget::setFlippedY(bool flipped)
{
    m_picture->setFlippedY(flipped);
}

bool PictureWidget::isFlippedX() const
{
    return m_picture->isFlippedX();
}

bool PictureWidget::isFlippedY() const
{
    return m_picture->isFlippedY();
}

void PictureWidget::setMainFrame(const SpriteFrame& frame)
{
    m_pictureSize = frame.rect.size();
    showFrame(frame);
    // Passing the flag back applies the new picture's size if the picture still decides it, and
    // changes nothing otherwise.
    setSizedByPicture(m_sizedByPicture);
}

void PictureWidget::showFrame(const SpriteFrame& frame)
{
    // A frame that is refused clears the part, so the previous picture does not stay on show.
    if (!m_picture->setFrame(frame))
        m_picture->clearFrame();
    m_picture->setContentSize(getContentSize());
}

void PictureWidget::resize(Size size)
{
    Widget::setContentSize(size);
    m_picture->setContentSize(size);
    m_picture->setPosition(size.center());
    layOut();
}

} // namespace engine
