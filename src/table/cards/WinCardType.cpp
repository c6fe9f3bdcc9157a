/*
 * Builds the banner anew from one winner record: a background, the hand's name, and a row of five
 * tiles with a rank on each. The pieces are created by name, and the code itself only spaces the
 * tiles and puts each rank on its tile.
 */
#include "table/cards/WinCardType.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "table/cards/PokerCard.h"
#include "table/scene/HandNames.h"
#include "table/scene/TableRecords.h"
#include "ui/layout/NamedLookups.h"
#include "ui/layout/PackTextureMgr.h"

namespace {

constexpr float kTileGap = 4;

} // namespace

bool CWinCardType::init()
{
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/cardtype");
    return true;
}

void CWinCardType::ShowCardType(const GameWinerInfo_S& winner)
{
    const std::string name = GetCardTypeName(winner.cardType);
    if (name.empty())
        return;

    // Without this, a second record would be drawn over the first.
    removeAllChildren();
    setVisible(true);
    AddSpriteRoom(-1, "WinCardTypeBG", this);
    AddLabelRoom(-1, "WinCardTypeBackFont", this)->setText(name);

    engine::Vec2 shift;
    for (const POKERCARD card : {winner.winCard1, winner.winCard2, winner.winCard3, winner.winCard4, winner.winCard5}) {
        engine::Sprite* const tile = AddSpriteRoom(-1, "WinCardValueBG", this);
        tile->setPosition(tile->getPosition() + shift);
        engine::Label* const rank = AddLabelRoom(-1, "WinCardValueFont", this);
        rank->setPosition(tile->getPosition());
        rank->setText(CPokerCard::GetCardValue(rules::rankOf(card)));
        // Tiles 40 wide would be shifted by 0, 44, 88, 132 and 176.
        shift.x += tile->getBoundingBox().width + kTileGap;
    }
}
