#pragma once

#include "engine/scene/Node.h"

/// A dark panel with a status text and, for work in progress, a spinner above it. Its origin is its centre, and
/// it takes no touches. A time of 0 seconds leaves it on screen until somebody removes it.
class ZelcoProcessHUD : public engine::Node {
public:
    static constexpr float hudDefaultFontSize = 28;
    /// The least size; a larger text makes the panel grow.
    static constexpr engine::Size hudDefaultSize{200, 200};
    static constexpr float hudDefRectR = 20;

    static ZelcoProcessHUD* create() { return engine::make<ZelcoProcessHUD>(); }

    bool init() override;

    /// Fills the panel with a text. Unless it stays, it is shown for at least 2.2 seconds.
    void AddProcessHUD(const std::string& text, float seconds = 0);
    /// Fills the panel with a spinner and a text.
    void AddIndorProcessHUD(const std::string& text, float seconds);

    void StopMum();
    void DisAppear() { removeFromParent(); }

    engine::Size getPanelSize() const { return m_hudSize; }

private:
    void addText(const std::string& text, float y);
    void AddRectBG();
    void DrawRoundedRect(const engine::Rect& rect, float radius, engine::Rgba color);
    void AddChrMum();
    void fadeAway(float delay, float fadeSeconds);

    engine::Size m_hudSize = hudDefaultSize;
    engine::Node* m_pMumNode = nullptr;
};

/// Shows a text in the middle of the screen, above everything else of `parent`, in place of the parent's child of that
/// name. Without a parent the panel is only returned.
ZelcoProcessHUD* ShowTipStatus(const std::string& text, float seconds, engine::Node* parent, const std::string& name);
/// The same with a spinner.
ZelcoProcessHUD* ShowTipInProcess(const std::string& text, float seconds, engine::Node* parent,
                                  const std::string& name);
