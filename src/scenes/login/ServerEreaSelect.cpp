#include "scenes/login/ServerEreaSelect.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "scenes/login/LoginRules.h"
#include "ui/Screen.h"

using namespace engine;

bool CServerEreaSelect::init()
{
    setName("ServerEreaSelect");
    usePack("SubPack/VisitorLogin");

    const LayoutFile layout(CZelcoMain::instance()->GetLoginSceneJsonValue());
    Node* const centre = layout.node("CenterNode", this);
    Sprite* const panel = layout.sprite("ServerEreaBg", centre);
    closeOnTouchOutside(panel);
    releaseTextureOnCleanup(panel);
    layout.sprite("ServerAreaTitieBg", centre);
    layout.caption("ServerAreaString", "str_select_server_area", centre);
    if (ScrollView* const list = layout.scrollView("ContentScrollView", centre)) {
        list->setScrollBarEnabled(false);
        LoadServerEreaList(layout, *list);
    }
    return true;
}

void CServerEreaSelect::LoadServerEreaList(const LayoutFile& layout, ScrollView& list)
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    const std::vector<texasServer_t>& areas = controller.m_serverAreas;
    const login::AreaGrid grid =
        login::areaGrid(static_cast<int>(areas.size()), controller.isFeatureOn(Feature::Hostess));
    list.setInnerSize(grid.innerSize);

    for (std::size_t i = 0; i < grid.places.size(); ++i) {
        const int area = areas[i].id;
        const auto choose = [this, area] { OnServerSelectCallBack(area); };
        Button* const button = layout.button("ServerAreaBtn", onTap(choose, press::kDarken), &list);
        if (!button)
            return;
        button->setPosition(grid.places[i]);
        layout.label("BtnContentName", CZelcoMain::GetTexasDiscu(area), button);
        if (Sprite* const mark = layout.sprite("SelectCheck", button))
            m_marks.emplace_back(area, mark);
    }
    markChosenArea();
}

void CServerEreaSelect::OnServerSelectCallBack(int area)
{
    if (std::exchange(CZelcoMain::instance()->m_discuitId, area) != area)
        DrUserDefault::getInstance()->setIntegerForKey(setting::kServerArea, area);
    markChosenArea();
    if (m_callback)
        m_callback();
}

void CServerEreaSelect::markChosenArea()
{
    const int chosen = CZelcoMain::instance()->m_discuitId;
    for (const auto& [area, mark] : m_marks)
        mark->setFrame(area == chosen ? "VisitorLogin/check.png" : "VisitorLogin/uncheck.png");
}
