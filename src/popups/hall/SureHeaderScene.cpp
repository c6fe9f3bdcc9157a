/*
 * Builds the confirmation popup from the layout AlterScene.json; a yes runs the opener's callback
 * and then closes, while cancel or a touch outside closes without it.
 */
#include "popups/hall/SureHeaderScene.h"

#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr PressFeedback kPress{.shade = 235};
constexpr Size kPictureSize{312, 312};

} // namespace

bool CSureHeaderScene::init()
{
    const LayoutFile layout("AlterScene.json");
    Node* const centre = layout.node("AlterNode", this);
    closeOnTouchOutside(layout.image("SureBoardBG", centre));
    layout.caption("SureTitle", "str_user_change_header_confirm", centre);
    m_picture = layout.sprite("UserHeaderSprite", centre);
    layout.sprite("UserHeaderFrame", centre);
    Button* const sure = layout.button("SureBtn", onTap([this] { OnSureButton(); }, kPress), centre);
    layout.caption("SureBtnFont", "str_alert_dialog_ok", sure);
    Button* const cancel = layout.button("CancleBtn", onTap([this] { close(); }, kPress), centre);
    layout.caption("CancleBtnFont", "str_alert_dialog_cancle", cancel);
    return true;
}

void CSureHeaderScene::SetUserHeader(const std::string& path)
{
    m_picture->setTexture(path);
    // Set after the texture, so that a photo of whatever size is shown at 312 by 312.
    m_picture->setContentSize(kPictureSize);
}

void CSureHeaderScene::OnSureButton()
{
    // The callback is optional; without one, accepting merely closes the popup.
    if (m_callback)
        m_callback();
    close();
}
