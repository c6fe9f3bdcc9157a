#pragma once

#include "engine/core/Ref.h"
#include "table/cards/QueueAnimBase.h"
#include "table/scene/TableTypes.h"

class CGameRoom;
class CPublicCard;

/// Deals the flop, the turn or the river, and holds the queue until its last card has turned.
class CTurnOverPublicCardAnim : public CQueueAnimBase {
public:
    CTurnOverPublicCardAnim(TablePhase street, CGameRoom* room);
    ~CTurnOverPublicCardAnim() override;

    void play() override;

private:
    TablePhase m_street;
    CGameRoom* m_room;
    engine::Ref<CPublicCard> m_lastCard;
};
