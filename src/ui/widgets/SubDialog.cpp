/*
 * Asks a question with two buttons whose texts can be swapped while the dialog stays the same.
 * init() builds the nodes through InitView() and sets the first wording; a Localize call
 * afterwards replaces it. A tap on a button ends in finishWith().
 */
#include "ui/widgets/SubDialog.h"

#include "app/Localized.h"
#include "popups/PopupNames.h"
#include "ui/layout/LayoutFile.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/Press.h"

using namespace engine;

// Keys, which setWording() looks up. The last two fields follow the button's node and not its
// meaning: the first wording puts "str_quit_dialog_confirm" on the cancel button.
struct CSubDialog::Wording {
    std::string_view title;
    std::string_view content;
    std::string_view cancelButton;
    std::string_view sureButton;
};

bool CSubDialog::init()
{
    setName(popupName::kQuitDialog);
    usePack("SubPack/subView");
    InitView();
    // setWording() uses these four unchecked, so init() has to fail without them.
    if (!m_title || !m_content || !m_cancelButton || !m_sureButton)
        return false;
    setWording({"str_quit_dialog_title", "str_quit_dialog_msg1", "str_quit_dialog_confirm", "str_quit_dialog_cancle"});
    return true;
}

void CSubDialog::LocalizeQuitRoom()
{
    setWording({"str_subdialog_title", "str_subdialog_quitroom", "str_subdialog_cancle", "str_subdialog_sure"});
}

void CSubDialog::LocalizeAccountNotKept()
{
    setWording({"str_account_not_kept_title", "str_account_not_kept_msg", "str_quit_dialog_confirm",
                "str_quit_dialog_cancle"});
}

void CSubDialog::LocalizeProfileNotWritable(const std::string& folder)
{
    setWording({"str_profile_not_writable_title", "str_profile_not_writable_msg", "str_quit_dialog_confirm",
                "str_quit_dialog_cancle"});
    // Replaces the plain text that setWording() has just set by one with the folder filled in.
    m_content->setText(localizedFormat("str_profile_not_writable_msg", folder));
    m_sureButton->setVisible(false);
    m_cancelButton->setPositionX(m_content->getPosition().x);
    // Takes back the panel that InitView() registered, so that a touch outside no longer closes
    // the dialog.
    closeOnTouchOutside(nullptr);
}

void CSubDialog::InitView()
{
    const LayoutFile layout("SubDialog.json");
    Node* const centre = layout.node("CenterNode", this);
    closeOnTouchOutside(layout.image("TigBG", centre));
    layout.image("DividingLine", centre);
    m_title = layout.label("TitleText", centre);
    m_content = layout.label("ContentText", centre);
    if (Button* const cross = layout.button("CloseBtn", onTap([this] { close(); }, press::kCloseCross), centre))
        cross->setVisible(false);
    // The callbacks are read at the time of the tap, so they may be set after init().
    m_cancelButton =
        layout.button("CancleBtn", onTap([this] { finishWith(m_cancelCallback); }, press::kBigButton), centre);
    m_sureButton = layout.button("SureBtn", onTap([this] { finishWith(m_sureCallback); }, press::kBigButton), centre);
}

void CSubDialog::setWording(const Wording& keys)
{
    m_title->setText(LocalizedIt(keys.title));
    m_content->setText(LocalizedIt(keys.content));
    m_cancelButton->setTitle(LocalizedIt(keys.cancelButton));
    m_sureButton->setTitle(LocalizedIt(keys.sureButton));
}

// Works on its own copy of the callback, which therefore does not depend on the dialog's member
// once the dialog is dismissed.
void CSubDialog::finishWith(std::function<void()> callback)
{
    DismissItCallBack(this);
    if (callback)
        callback();
}
