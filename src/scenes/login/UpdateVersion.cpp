#include "scenes/login/UpdateVersion.h"

#include "engine/http/WebAddress.h"
#include "popups/PopupNames.h"
#include "scenes/login/LoginRules.h"
#include "support/SVar.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

/// Any flag but 0 takes the "later" button away; only this one also keeps a touch outside from closing the notice.
constexpr int kStrictlyForced = 1;

constexpr float kNotesWidth = 618;
constexpr float kNotesTopMargin = 10;

void addNotes(const LayoutFile& layout, Node* centre, std::string_view message)
{
    ScrollView* const view = layout.scrollView("UpdateScrollView", centre);
    if (!view)
        return;
    const login::ReleaseNotes notes = login::releaseNotesOf(message);
    view->setBounces(true);
    view->setScrollBarEnabled(false);
    view->setInnerSize({kNotesWidth, notes.height});
    if (Label* const text = layout.label("UpdateText", notes.text, view))
        text->setPositionY(notes.height - kNotesTopMargin);
}

} // namespace

CUpdateVersion* CUpdateVersion::create(const icSVar& notice)
{
    return createPopup<CUpdateVersion>(notice);
}

bool CUpdateVersion::init(const icSVar& notice)
{
    setName(popupName::kNewVersion);
    m_downloadUrl = notice["DowningUrl"].ToString();
    const int forced = notice["IsForce"].ToInt();

    const LayoutFile layout("UpdateTipScene.json");
    Node* const centre = layout.node("UpdateCenterNode", this);
    Sprite* const panel = layout.sprite("UpdateBg", centre);
    if (forced != kStrictlyForced)
        closeOnTouchOutside(panel);
    layout.image("TitleBG", centre);
    layout.caption("TitleUpdate", "str_update_title", centre);
    addNotes(layout, centre, notice["UpdateMsg"].ToString());
    addButtons(layout, centre, forced != 0);
    return true;
}

void CUpdateVersion::addButtons(const LayoutFile& layout, Node* centre, bool forced)
{
    Button* const update = layout.button("SureBtn", onTap([this] { OnSureBorad(); }, press::kDarken), centre);
    layout.caption("SureFont", "str_update_now", update);
    if (!forced) {
        Button* const later = layout.button("CancleBtn", onTap([this] { close(); }, press::kDarken), centre);
        layout.caption("CancleFont", "str_update_late", later);
    } else if (update) {
        update->setPositionX(0);
    }
}

void CUpdateVersion::OnSureBorad()
{
    if (!m_downloadUrl.empty())
        openUrl(m_downloadUrl);
    close();
}
