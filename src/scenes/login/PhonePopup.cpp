#include "scenes/login/PhonePopup.h"

#include "ui/Screen.h"

using namespace engine;

Node* PhonePopup::addPanel(const LayoutFile& layout, const std::string& name)
{
    usePack("SubPack/userInfo");
    m_centre = layout.node(name, this);
    releaseTextureOnCleanup(layout.sprite("Bg", m_centre));
    layout.sprite("BgLabel", m_centre);
    layout.button("Close", onTap([this] { close(); }, press::kDarken), m_centre);
    return m_centre;
}

EditBox* PhonePopup::addBox(const LayoutFile& layout, const std::string& name, std::string& value)
{
    EditBox* const box = layout.editBox(name, m_centre);
    if (box) {
        box->setDelegate(this);
        m_values[box] = &value;
    }
    return box;
}

void PhonePopup::addField(const LayoutFile& layout, const std::string& name, InputMode mode, std::string& value)
{
    if (EditBox* const box = addBox(layout, name, value)) {
        box->setInputMode(mode);
        box->setText(value);
    }
}

void PhonePopup::addPasswordField(const LayoutFile& layout, const std::string& name, std::string& value,
                                  bool showsValue)
{
    if (EditBox* const box = addBox(layout, name, value)) {
        box->setPassword(true);
        box->setText(showsValue ? value : "");
    }
}

void PhonePopup::showInPlace(CPopuLayer* popup)
{
    openPopup(popup, popupZ::kLow, Entrance::Dimmed);
}
