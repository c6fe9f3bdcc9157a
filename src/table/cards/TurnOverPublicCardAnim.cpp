#include "table/cards/TurnOverPublicCardAnim.h"

#include "table/cards/PublicCardManager.h"
#include "table/scene/GameRoom.h"

namespace {

/// Between the cards of the flop.
constexpr float kCardInterval = 0.4f;

} // namespace

CTurnOverPublicCardAnim::CTurnOverPublicCardAnim(TablePhase street, CGameRoom* room) : m_street(street), m_room(room) {}

CTurnOverPublicCardAnim::~CTurnOverPublicCardAnim()
{
    if (m_lastCard)
        m_lastCard->SetSeqAnimCallBack(nullptr);
}

void CTurnOverPublicCardAnim::play()
{
    const int last = boardCardCount(m_street);
    // The table may have been cleared for the next hand while this step waited.
    if (last == 0 || m_room->GetPubCard(last) == CGameRoom::kNotDealt)
        return finish();

    CPublicCardManager* const board = m_room->GetPublicCardManage();
    m_lastCard = board->GetPublicCard(last);
    m_lastCard->SetSeqAnimCallBack([this] { finish(); });

    const int first = m_street == TablePhase::Flop ? 1 : last;
    for (int index = first; index <= last; ++index)
        board->TurnCard(index, m_room->GetPubCard(index), kCardInterval * static_cast<float>(index - first));
}
