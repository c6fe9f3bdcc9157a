#pragma once

#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

class LayoutFile;

namespace engine {
class Label;
class ScrollView;
} // namespace engine

/// The richest players and the own rank, as the server last reported them, or the loading mark until the ranking has
/// come. A player who sits at a table can be followed there.
class CTexasRanking : public CPopuLayer {
public:
    static CTexasRanking* create() { return createPopup<CTexasRanking>(); }

    bool init() override;

    void cleanup() override;

    /// Shows the ranking that the controller holds now, which may have come after the popup opened.
    void LoadRankingItem();

private:
    void buildOwnValues(const LayoutFile& layout, engine::Node* centre);

    engine::Label* m_ownRank = nullptr;
    engine::Label* m_ownMoney = nullptr;
    engine::Label* m_bestRank = nullptr;
    engine::ScrollView* m_list = nullptr;
    engine::Node* m_emptyTip = nullptr;
    protocol::NewsListener m_news;
};
