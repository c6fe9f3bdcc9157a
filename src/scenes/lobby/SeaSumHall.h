#pragma once

#include "scenes/lobby/SumScene.h"

/// The main lobby.
class CSea_SumHall : public CSumScene {
public:
    static engine::Scene* createScene() { return createSceneOf<CSea_SumHall>(); }
};
