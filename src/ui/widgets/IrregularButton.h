#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/Button.h"

#include <memory>

/// A button that takes touches only where its normal picture is not transparent. The shape is that of the picture it
/// was created with; one made from frames, or without pictures, takes touches all over its box.
class IrregularButton : public engine::Button {
public:
    /// Null when the normal picture is named but missing.
    static IrregularButton* create(std::string_view normal = {}, std::string_view pressed = {},
                                   std::string_view disabled = {},
                                   engine::ImageSource source = engine::ImageSource::File);

    /// Takes the shape from a picture file, whose pixels buttons of the same picture share. When that cannot be
    /// decoded, the whole box counts.
    bool LoadImage(std::string_view file);
    /// A pixel counts when its alpha is above this.
    void SetApahHit(int threshold) { m_alphaThreshold = threshold; }

    bool hitTest(engine::Vec2 worldPoint) const override;

private:
    bool AlphaTouchCheck(engine::Vec2 worldPoint) const;

    std::shared_ptr<const engine::Image> m_hitImage;
    int m_alphaThreshold = 1;
};

/// A plain button needs nothing more to work inside a scroll view.
using ScrollviewButton = engine::Button;
