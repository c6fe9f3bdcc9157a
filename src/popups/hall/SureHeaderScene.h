#pragma once

#include "ui/widgets/PopuLayer.h"

#include <functional>
#include <string>

/// Shows a photo that has just been taken or picked, and asks whether it is to be the new head picture. It opens over
/// CAlterScene, whose pack it uses.
class CSureHeaderScene : public CPopuLayer {
public:
    static CSureHeaderScene* create() { return createPopup<CSureHeaderScene>(); }

    bool init() override;

    void SetUserHeader(const std::string& path);
    /// Runs once, when the player accepts.
    void SetCallBack(std::function<void()> callback) { m_callback = std::move(callback); }

private:
    void OnSureButton();

    std::function<void()> m_callback;
    engine::Sprite* m_picture = nullptr;
};
