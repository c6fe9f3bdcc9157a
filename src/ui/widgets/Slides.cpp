/*
 * Slides a node between where it stands and an offset from there. The four public functions differ
 * in which end of the path has the offset and in the curve; slide() does the work for them.
 */
#include "ui/widgets/Slides.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

float steady(float t)
{
    return t;
}

/// Both offsets count from where the node is now.
void slide(Node* node, Vec2 from, Vec2 to, ease::Curve curve, float delay, float duration, std::function<void()> done)
{
    // A slide cut short here never runs its `done`, and the new one counts from wherever the node
    // had got to.
    node->stopAllActions();
    const Vec2 place = node->getPosition();
    // The jump comes before the delay, so an entrance waits at its starting point.
    node->setPosition(place + from);
    node->runAction(act::sequence(act::delay(delay), act::eased(curve, act::moveTo(duration, place + to)),
                                  act::call(std::move(done))));
}

} // namespace

void MoveSpriteOut(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done)
{
    slide(node, {dx, dy}, {}, ease::backOut, delay, duration, std::move(done));
}

void MoveSpriteIn(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done)
{
    slide(node, {}, {dx, dy}, ease::backIn, delay, duration, std::move(done));
}

void MoveSpriteOutLine(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done)
{
    slide(node, {dx, dy}, {}, steady, delay, duration, std::move(done));
}

void MoveSpriteInLine(Node* node, int dx, int dy, float delay, float duration, std::function<void()> done)
{
    slide(node, {}, {dx, dy}, steady, delay, duration, std::move(done));
}
