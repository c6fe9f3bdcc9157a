#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

class Sprite;

enum class SliderEvent { PercentChanged, Grabbed, Released };

/// A ball that is dragged along a bar, from 0 on the left to 100 on the right. Rotate it for an upright one.
class Slider : public PictureWidget {
public:
    using SlideCallback = std::function<void(Slider* sender, SliderEvent event)>;

    static Slider* create() { return make<Slider>(); }

    Slider();

    std::string_view getKind() const override { return "slider"; }

    void setBarPicture(std::string_view name, ImageSource source = ImageSource::File);
    /// Laid over the bar, and shown from its left end up to the ball.
    void setProgressPicture(std::string_view name, ImageSource source = ImageSource::File);
    void setBallPictures(std::string_view normal, std::string_view pressed, ImageSource source = ImageSource::File);

    int getPercent() const { return m_percent; }
    /// Clamps the value and tells nobody.
    void setPercent(int percent);
    void setSlideCallback(SlideCallback callback) { m_slideCallback = std::move(callback); }

    /// The ball counts even where it stands out from the bar.
    bool hitTest(Vec2 worldPoint) const override;

protected:
    void onTouch(TouchEvent event, const Touch& touch) override;
    ScrollView* getDraggedView() override { return nullptr; }
    void updateLook() override { layOut(); }
    void layOut() override;

private:
    void report(SliderEvent event);

    SpriteFrame m_progressFrame;
    SpriteFrame m_ballFrame;
    SpriteFrame m_pressedBallFrame;
    Sprite* m_progress;
    Sprite* m_ball;
    SlideCallback m_slideCallback;
    int m_percent = 0;
};

} // namespace engine
