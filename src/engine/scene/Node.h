#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;

/// An element of the scene tree: a place, a size and children, with actions, timers and touch listeners of its own.
///
/// A parent owns its children. A node that is removed, like one fresh from `create()`, lives until the end of the
/// frame, so a handler may remove its own node and carry on. Actions and timers run only while the node is in the
/// running scene, visible or not.
class Node : public RefCounted {
public:
    static Node* create() { return make<Node>(); }

    Node();
    ~Node() override;

    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// A pointer for the game's own use, which the node neither owns nor reads.
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    /// One word for tree dumps, such as "sprite".
    virtual std::string_view getKind() const { return "node"; }
    /// The text that a player reads on this node, if any.
    virtual std::string getShownText() const { return {}; }

    // Place. The position is where the anchor lies in the parent; the node scales and turns about its anchor.

    Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    /// In fractions of the content size.
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor);
    virtual Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    virtual void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, m_scale.y); }
    void setScaleY(float scale) { setScale(m_scale.x, scale); }

    /// Degrees, clockwise. A rotation sets both skew angles: X leans the upright edges, Y tilts the level ones.
    float getRotation() const { return m_skew.x; }
    void setRotation(float degrees);
    float getRotationSkewX() const { return m_skew.x; }
    float getRotationSkewY() const { return m_skew.y; }
    virtual void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);

    /// From this node's space, whose origin is the bottom-left corner of its content, to its parent's.
    const Transform& getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return getWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getWorldTransform().inverse().apply(worldPoint); }
    /// The upright box round the content, in the parent's space.
    Rect getBoundingBox() const { return getTransform().bounds({{}, m_contentSize}); }
    Rect getWorldBounds() const { return getWorldTransform().bounds({{}, m_contentSize}); }
    bool containsWorldPoint(Vec2 point) const;

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    Rgb getColor() const { return m_color.rgb(); }
    virtual void setColor(Rgb color) { m_color = withAlpha(color, m_color.a); }
    std::uint8_t getOpacity() const { return m_color.a; }
    virtual void setOpacity(std::uint8_t opacity) { m_color.a = opacity; }
    /// Whether the children are tinted, or faded, along with this node. Both are off by default.
    void setCascadeColor(bool cascade) { m_cascadesColor = cascade; }
    void setCascadeOpacity(bool cascade) { m_cascadesOpacity = cascade; }

    // Tree. Children are drawn by rising z, those below zero behind this node, and in the order added when z is equal.

    /// A null child is ignored; one that has a parent is moved here with its actions and timers.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Removal calls `cleanup` on the child. Null, and a node that is not a child, are ignored.
    void removeChild(Node* child);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeAllChildren();
    void removeFromParent();
    /// Leaves the parent without `cleanup`: actions and timers wait until the node is added somewhere again.
    void detach();

    Node* getParent() const { return m_parent; }
    /// In drawing order. Copy the list before adding or removing children in a loop over it.
    const std::vector<Ref<Node>>& getChildren() const { return getChildHolder().m_children; }
    /// The first child of that name or tag, or null.
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(std::string_view name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// The first node of that name anywhere below this one, depth first.
    Node* findDescendant(std::string_view name) const;
    /// The nodes directly below this one, its parts included, in drawing order.
    std::vector<Node*> getSubnodes() const;

    int getZOrder() const { return m_zOrder; }
    /// A node whose z changes goes on top of the siblings that have the same z.
    void setZOrder(int zOrder);

    // Life in the scene. An override calls the inherited function too.

    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and timers of this node and all below it. Runs inside its removal, or when its scene ends.
    virtual void cleanup();

    // Actions and timers

    /// Gives the action back, for `stopAction`. A null action is ignored.
    Action* runAction(ActionRef action);
    void stopAction(const Action* action);
    void stopAllActions();
    std::size_t getActionCount() const { return m_actions.size(); }

    /// As the functions of `Scheduler`, with this node as the target.
    void schedule(std::string_view key, float interval, TimerCallback callback, float firstAfter = 0);
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Starts or stops a call of `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Touch

    /// Adds a listener, whose callbacks the caller then fills in. It lives as long as the node, unless it is removed.
    TouchListener* addTouchListener();
    void removeTouchListener(const TouchListener* listener);
    const std::vector<Ref<TouchListener>>& getTouchListeners() const { return m_touchListeners; }

    // For the director

    /// Adds this node and all below it to the list. `tint` is what the ancestors hand down of their colour and opacity.
    void visit(DrawList& list, const Transform& parentToWorld, Rgba tint);
    /// Moves the actions of all running nodes on.
    static void advanceAllActions(float seconds);
    /// The seconds until a running node's action may change what it shows; infinite when none has any.
    static double timeUntilActionsChange();

protected:
    /// Adds the node's own picture to the list.
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/, Rgba /*color*/) {}
    /// Draws the node with its parts and children. Override it to lay them out first or to clip them.
    virtual void drawTree(DrawList& list, const Transform& toWorld, Rgba color);

    /// Adds an inner node of a widget. A part is no child: lookups and `removeAllChildren` pass it by, and it always
    /// takes on this node's colour and opacity. Parts lie under the children of z 0 and up, or over all with z above 0.
    void addPart(Node* part, int zOrder = 0);
    /// Makes `holder`, a part, the node that the child functions work on, as the moving content of a scroll view is.
    void setChildHolder(Node* holder) { m_childHolder = holder; }
    /// Called after a child came to this node or to its child holder, or left it.
    virtual void onChildAdded(Node* /*child*/) {}
    virtual void onChildRemoved(Node* /*child*/) {}

    /// Makes the position mean the bottom-left corner, whatever the anchor, as it does for a layer.
    void placeByCorner();

private:
    struct RunningAction {
        ActionRef action;
        double elapsed = 0;
        unsigned lastPass = 0;
    };

    const Node& getChildHolder() const { return m_childHolder ? *m_childHolder : *this; }
    Node& getChildHolder() { return m_childHolder ? *m_childHolder : *this; }
    std::vector<Ref<Node>>& siblings() const { return m_isPart ? m_parent->m_parts : m_parent->m_children; }
    /// The node whose children these are: the widget, for its child holder, and otherwise this node.
    Node& owner();
    void adopt(Node& node, int zOrder, bool asPart);
    void takePlaceAmongSiblings();
    void leaveParent(bool withCleanup);
    void forEachSubnode(const std::function<void(Node&)>& function);
    void advanceActions(float seconds);
    void leaveActionList();

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_skew;
    Size m_contentSize;
    mutable Transform m_transform;
    mutable bool m_transformStale = false;
    bool m_placedByCorner = false;
    bool m_visible = true;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
    bool m_running = false;
    bool m_isPart = false;
    bool m_isLeaving = false;
    bool m_inActionList = false;
    Rgba m_color = withAlpha(kWhite);
    int m_zOrder = 0;
    int m_tag = -1;

    Node* m_parent = nullptr;
    Node* m_childHolder = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<Node>> m_parts;
    std::vector<RunningAction> m_actions;
    std::vector<Ref<TouchListener>> m_touchListeners;
    std::string m_name;
    void* m_userData = nullptr;
};

} // namespace engine
