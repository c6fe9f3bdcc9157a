#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

class Sprite;

/// The names of a check button's pictures. The background is required.
struct CheckPictures {
    std::string_view background;
    std::string_view mark;
    /// Without it the button zooms while pressed.
    std::string_view pressedBackground;
    /// Without them the disabled button darkens.
    std::string_view disabledBackground;
    std::string_view disabledMark;
};

/// A check box: a background, with a mark on it while it is selected. A tap toggles it.
class CheckButton : public PictureWidget {
public:
    using SelectCallback = std::function<void(CheckButton* sender, bool selected)>;
    enum class MarkShown { WhenSelected, Always, Never };

    /// Null when the background is missing.
    static CheckButton* create(const CheckPictures& pictures, ImageSource source = ImageSource::File);

    CheckButton();

    std::string_view getKind() const override { return "check"; }

    /// Leaves the button as it is, and gives false, when the background is missing.
    bool setPictures(const CheckPictures& pictures, ImageSource source = ImageSource::File);
    void setMarkShown(MarkShown when);
    /// How much it grows while pressed, as a share of its size. May be negative.
    void setPressZoom(float zoom) { m_pressZoom = zoom; }

    bool isSelected() const { return m_selected; }
    /// Tells nobody.
    virtual void setSelected(bool selected);
    /// Hears of the changes that taps make.
    void setSelectCallback(SelectCallback callback) { m_selectCallback = std::move(callback); }

protected:
    /// What a tap does after the touch callback has heard of it.
    virtual void onTapped();
    void releaseUpEvent() override;
    void updateLook() override;
    void layOut() override;

private:
    SpriteFrame m_background;
    SpriteFrame m_pressedBackground;
    SpriteFrame m_disabledBackground;
    SpriteFrame m_markFrame;
    SpriteFrame m_disabledMark;
    Sprite* m_mark;
    SelectCallback m_selectCallback;
    MarkShown m_markShown = MarkShown::WhenSelected;
    bool m_selected = false;
    float m_pressZoom = 0.1f;
};

} // namespace engine
