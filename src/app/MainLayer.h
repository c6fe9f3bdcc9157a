#pragma once

#include "app/GameCodes.h"
#include "engine/scene/Layer.h"

/// The layer that fills one of the game's scenes. The controller finds it by its tag and hands it the back key.
class MainLayer : public engine::Layer {
public:
    /// The back key. Only the login scene reads the code, which tells it to show or to close its quit dialog.
    virtual void OnReturnCallBack(int /*code*/) {}

protected:
    /// A new scene that holds a new layer of that class; null when the layer cannot be initialised.
    template <class LayerClass>
    static engine::Scene* createSceneOf()
    {
        LayerClass* layer = engine::make<LayerClass>();
        if (!layer)
            return nullptr;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer, 1, kMainLayerTag);
        return scene;
    }
};
