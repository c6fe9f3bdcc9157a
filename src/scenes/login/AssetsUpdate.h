#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// Downloads updated resources at the start of the game.
class CAssetsUpdate : public engine::Node {
public:
    static CAssetsUpdate* create(const std::string& root);

    /// The callback runs once the resources are up to date.
    void setDelegate(std::function<void()> callback);
};

/// The controller keeps it from start-up to shutdown, and the loading scene starts it.
extern engine::Ref<CAssetsUpdate> g_pAssetsUpdate;
