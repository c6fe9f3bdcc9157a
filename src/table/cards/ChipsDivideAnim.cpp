/*
 * Builds a stack of chips for each pot and reveals all stacks level by level on a timer. The tick
 * that finds no chip left removes the stacks, runs the end callback and finishes the animation.
 */
#include "table/cards/ChipsDivideAnim.h"

#include "app/ZelcoMain.h"
#include "engine/actions/Actions.h"
#include "table/scene/GameRoom.h"
#include "table/seats/Counter.h"

namespace {

constexpr float kChipInterval = 0.1f;
/// Each chip appears this far above its place and drops into it.
constexpr engine::Vec2 kDrop{0, 5};
constexpr float kDropTime = 0.1f;

} // namespace

void CChipsDivideAnim::play(const std::vector<posTable_t>& pots)
{
    if (pots.empty())
        return finish();

    // Ends a run still in progress, including its end callback, before the new stacks are built.
    release();
    load(pots);
    startTimer("ChipsDivideTimer", kChipInterval, [this] { displayChip(); });
}

void CChipsDivideAnim::load(const std::vector<posTable_t>& pots)
{
    m_node = engine::Node::create();
    if (CGameRoom* const room = CZelcoMain::instance()->GetRoomScene())
        room->AddPoolNode(m_node);

    m_level = 0;
    for (const posTable_t& pot : pots) {
        CCounter* const stack = CCounter::create(pot.amount, CCounter::kDefaultLimit, true);
        stack->setPosition(pot.x, pot.y);
        m_node->addChild(stack);
        // These pointers do not own the chips; the stacks under m_node do.
        m_columns.push_back(stack->getChipsMap());
    }
}

void CChipsDivideAnim::unLoad()
{
    m_columns.clear();
    if (m_node)
        std::exchange(m_node, nullptr)->removeFromParent();
}

void CChipsDivideAnim::displayChip()
{
    bool grew = false;
    for (const std::vector<engine::Node*>& column : m_columns) {
        // With columns of 3 and 1 chips, the first tick shows two, the next two show one each, and
        // the fourth ends the run.
        if (m_level >= column.size())
            continue;
        engine::Node* const chip = column[m_level];
        chip->setVisible(true);
        chip->setPosition(chip->getPosition() + kDrop);
        chip->runAction(engine::act::moveBy(kDropTime, -kDrop));
        grew = true;
    }
    ++m_level;

    if (!grew) {
        release();
        finish();
    }
}

void CChipsDivideAnim::release()
{
    // The node doubles as the sign of a running animation, so a second call does not repeat the
    // callback.
    if (!m_node)
        return;

    stopTimers();
    unLoad();
    if (m_onEnd)
        m_onEnd();
}
