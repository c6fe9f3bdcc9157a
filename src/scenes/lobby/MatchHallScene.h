#pragma once

#include "app/MainLayer.h"
#include "protocol/News.h"
#include "ui/layout/LayoutFile.h"

class CCoinNode;

/// The tournament hall, with a tab for sit-and-go and one for multi-table tournaments. It asks the server for nothing:
/// each tab says that no such games are running.
class CMatchHallScene : public MainLayer {
public:
    static engine::Scene* createScene() { return createSceneOf<CMatchHallScene>(); }

    bool init() override;
    void cleanup() override;
    void OnReturnCallBack(int code) override;

private:
    enum class Tab { SitAndGo, MultiTable };

    void InitView();
    void AddMoney();
    void UpdateMoney();
    void SelectTopBtn(Tab tab);
    void playHideAnim();

    LayoutFile m_layout{"MatchHallScene.json"};
    protocol::NewsListener m_news;
    CCoinNode* m_chips = nullptr;
    engine::Node* m_topBar = nullptr;
    engine::Button* m_sitAndGoTab = nullptr;
    engine::Button* m_multiTableTab = nullptr;
    engine::Label* m_notice = nullptr;
};
