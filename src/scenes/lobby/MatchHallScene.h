#pragma once

#include "app/MainLayer.h"

/// The tournament hall.
class CMatchHallScene : public MainLayer {
public:
    static engine::Scene* createScene() { return createSceneOf<CMatchHallScene>(); }
};
