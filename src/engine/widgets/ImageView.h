#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

/// A picture that keeps the size it was given when the picture changes. It takes no touches unless told to.
class ImageView : public PictureWidget {
public:
    /// Null when the picture is missing.
    static ImageView* create(std::string_view picture, ImageSource source = ImageSource::File)
    {
        return makeWith<ImageView>([&](ImageView& view) { return view.setPicture(picture, source); });
    }

    ImageView() { setTouchEnabled(false); }

    std::string_view getKind() const override { return "image"; }

    /// Leaves the view as it is, and gives false, when the picture is missing.
    bool setPicture(std::string_view picture, ImageSource source = ImageSource::File)
    {
        const SpriteFrame frame = findPicture(picture, source);
        if (frame)
            setMainFrame(frame);
        return static_cast<bool>(frame);
    }
};

} // namespace engine
