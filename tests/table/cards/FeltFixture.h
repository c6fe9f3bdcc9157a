#pragma once

#include "engine/scene/Director.h"
#include "support/Missing.h"
#include "table/cards/SeqAnimationManager.h"
#include "tests/app/GameFixture.h"
#include "ui/layout/PackTextureMgr.h"

/// The running game with the table's pictures, an empty felt and a queue, but no table.
class FeltFixture : public GameFixture {
protected:
    FeltFixture()
    {
        enterLobby();
        for (const char* pack : {"SubPack/RoomSprite", "SubPack/RoomPlayer", "Poker/pokerbg", "Poker/PublicCard"})
            CPackTextureMgr::instance()->LoadPackTexture(pack);
        felt = engine::Node::create();
        engine::Director::instance().getRunningScene()->addChild(felt);
        support::takeMissing();
    }

    ~FeltFixture() override { EXPECT_TRUE(support::takeMissing().empty()); }

    template <class T>
    T* add(T* node)
    {
        felt->addChild(node);
        return node;
    }

    /// Queues an animation that only notes that its turn has come, in `queueMovedOn`.
    void watchQueue()
    {
        struct Marker : CQueueAnimBase {
            explicit Marker(bool& flag) : reached(flag) {}
            void play() override
            {
                reached = true;
                finish();
            }
            bool& reached;
        };
        queueMovedOn = false;
        queue.addAnim(std::make_unique<Marker>(queueMovedOn));
    }

    engine::Node* felt = nullptr;
    bool queueMovedOn = false;
    CSeqAnimationManager queue;
};
