#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class NineSlice;

/// What the name of a picture names: a file, or a frame of a loaded pack.
enum class ImageSource { File, Frame };

/// An empty name gives no picture; a missing one is reported as well.
SpriteFrame findPicture(std::string_view name, ImageSource source);

/// A widget whose box is filled by a picture. It has the size of that picture until it is given a content size; from
/// then on its pictures are stretched to that size.
class PictureWidget : public Widget {
public:
    PictureWidget();

    void setContentSize(Size size) override;
    /// True goes back to the size of the picture, now and when it changes.
    void setSizedByPicture(bool sized);

    /// Stretches the picture as a `NineSlice`. Off at first.
    void setSliced(bool sliced);
    void setCapInsets(const Rect& middle);
    /// Mirrors the picture, but neither the children nor the widget's own space.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const;
    bool isFlippedY() const;

    /// The part that shows the picture.
    NineSlice* getPicture() const { return m_picture; }

protected:
    /// Sets the main picture, which gives the widget its size.
    void setMainFrame(const SpriteFrame& frame);
    /// Shows a picture, such as that of the pressed state, without changing the size.
    void showFrame(const SpriteFrame& frame);
    /// Places the parts after the size has changed.
    virtual void layOut() {}

    /// How a disabled widget without a picture for that state is tinted.
    static constexpr Rgb kDisabledTint{140, 140, 140};

private:
    void resize(Size size);

    NineSlice* m_picture;
    Size m_pictureSize;
    bool m_sizedByPicture = true;
};

} // namespace engine
