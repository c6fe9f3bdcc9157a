#pragma once

#include "app/MainLayer.h"

/// The first screen: it waits while the game loads, then logs in or offers the ways to.
class CLoginScene : public MainLayer {
public:
    static engine::Scene* createScene() { return createSceneOf<CLoginScene>(); }

    bool init() override;

    /// Shows the loading screen until the controller has loaded and the feature switches have arrived.
    void LoadProgress();
    /// Shows the login choices.
    void LoadSetting();
    void UpdateKaiGuan();
};
