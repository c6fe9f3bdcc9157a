#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/PictureWidget.h"

namespace engine {

/// A push button with a picture for each state and a centred title that shrinks to fit. Without a pressed picture it
/// zooms while pressed, and without a disabled one it darkens.
class Button : public PictureWidget {
public:
    /// Any name may be empty. Null when the normal picture is named but missing.
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {},
                          ImageSource source = ImageSource::File);

    std::string_view getKind() const override { return "button"; }
    std::string getShownText() const override { return m_title ? m_title->getText() : std::string(); }

    /// A state whose name is empty, or whose picture is missing, keeps the picture it has. False when the normal
    /// picture is named but missing.
    bool setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {},
                     ImageSource source = ImageSource::File);

    void setTitle(std::string_view text) { getTitleLabel()->setText(text); }
    /// For the title's size, colour and weight. It is made on first use.
    Label* getTitleLabel();

    /// Makes the button zoom while pressed even though it has a pressed picture.
    void setZoomsWhenPressed(bool zooms) { m_zoomsWhenPressed = zooms; }
    /// How much it grows then, as a share of its size.
    void setPressZoom(float zoom) { m_pressZoom = zoom; }

protected:
    void updateLook() override;
    void layOut() override;

private:
    SpriteFrame m_normalFrame;
    SpriteFrame m_pressedFrame;
    SpriteFrame m_disabledFrame;
    Label* m_title = nullptr;
    bool m_zoomsWhenPressed = false;
    float m_pressZoom = 0.1f;
};

} // namespace engine
