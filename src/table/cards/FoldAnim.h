#pragma once

#include "engine/scene/Node.h"
#include "table/cards/QueueAnimBase.h"

#include <array>

namespace engine {
class Sprite;
}

/// A seat's fold: its two small cards, greyed, fly to the muck and fade. The seat keeps the node for all its folds.
class CFoldAnim : public engine::Node {
public:
    static CFoldAnim* create(int place) { return engine::make<CFoldAnim>(place); }

    using Node::init;
    virtual bool init(int place);

    /// Hides the cards until the next fold, which starts from that place.
    void ResetFoldAnim(int place);
    void Play();
    void SetCallBack(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }

private:
    void LocalCallBack();

    std::array<engine::Sprite*, 2> m_backs{};
    int m_place = 0;
    std::function<void()> m_onEnd;
};

/// A fold's turn in the queue.
class CFoldAnimSeq : public CQueueAnimBase {
public:
    explicit CFoldAnimSeq(CFoldAnim* fold) : m_fold(fold) {}
    /// A fold that is still under way flies on, and reports to nobody.
    ~CFoldAnimSeq() override { m_fold->SetCallBack(nullptr); }

    void play() override;

private:
    engine::Ref<CFoldAnim> m_fold;
};
