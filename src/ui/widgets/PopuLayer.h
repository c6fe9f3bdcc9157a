#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/Clock.h"

#include <functional>
#include <string>
#include <vector>

/// The base of every popup, and the dimming mask under one: a layer over the whole screen that claims every touch.
///
/// A popup builds itself in `init()` and is made by `createPopup`. It is transparent unless `init()` gives it a colour
/// with `initWithColor`. The functions of Popups.h put it on screen and take it away.
class CPopuLayer : public engine::ColorLayer {
public:
    /// A plain layer of one colour.
    static CPopuLayer* create(engine::Rgba color);

    /// Starts claiming touches.
    virtual bool TouchLayerInit();
    /// Makes the layer opaque white behind a named background that fills the screen.
    virtual engine::Sprite* ZelcoScale9Init(const std::string& image, const std::string& name);

    /// Every call adds a listener; the three functions below work on the newest.
    void EnableTouchOnce();
    /// A popup that stays in the scene while hidden must let touches through until it shows again.
    void EnableSwallowTouches();
    void DisableSwallowTouches();
    void DisableTouch();

    CPopuLayer* GetSceneLayer() { return this; }

    /// What a touch outside the panel does. It shrinks the popup away unless overridden.
    virtual void close();
    /// A touch outside the panel that begins before that moment (of `support::Clock::ticks`) does not close it.
    void ignoreTouchesUntil(support::Clock::Duration moment) { m_closesFrom = moment; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void cleanup() override;

protected:
    /// The body of a popup's `create()`; the arguments go to its `init`. Null when that fails.
    template <class Popup, class... Arguments>
    static Popup* createPopup(Arguments&&... arguments)
    {
        Popup* const popup = engine::make<Popup>(std::forward<Arguments>(arguments)...);
        if (popup)
            popup->TouchLayerInit();
        return popup;
    }

    /// Loads a texture pack now and unloads it when the popup is removed.
    void usePack(const std::string& pack);
    /// The same for a pack of a part that is shown later, and loads the pack then: meanwhile its picture is decoded in
    /// the background.
    void usePackLater(const std::string& pack);
    /// Drops the sprite's texture from the texture cache when the popup is removed.
    void releaseTextureOnCleanup(engine::Sprite* sprite);
    /// Calls `close()` when a touch that no widget took ends outside this node.
    void closeOnTouchOutside(engine::Node* panel) { m_panel = panel; }

    /// Shows the popup and lets it slide to its place from that offset.
    void slideIn(engine::Vec2 from);
    /// Lets it slide to that offset, taking no more taps. There it is hidden and lets touches through; then `done`
    /// runs.
    void slideOut(engine::Vec2 to, std::function<void()> done = {});

private:
    engine::TouchListener* m_listener = nullptr;
    engine::Ref<engine::Node> m_panel;
    support::Clock::Duration m_closesFrom = support::Clock::Duration::min();
    bool m_touchMayClose = true;
    /// Only during a slide out.
    engine::Node* m_shield = nullptr;
    std::vector<std::string> m_packs;
    std::vector<engine::Ref<engine::Sprite>> m_spritesToRelease;
};
