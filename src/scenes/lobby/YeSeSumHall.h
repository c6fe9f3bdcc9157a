#pragma once

#include "scenes/lobby/SumScene.h"

/// The second skin of the main lobby: an empty layer on which no hook does anything.
class CYeSe_SumHall : public CSumScene {
public:
    static engine::Scene* createScene() { return createSceneOf<CYeSe_SumHall>(); }
};
