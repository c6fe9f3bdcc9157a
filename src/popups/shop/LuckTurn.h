#pragma once

#include "app/AudioMusic.h"
#include "popups/shop/WheelRules.h"
#include "protocol/RequestLatch.h"
#include "ui/widgets/PopuLayer.h"

#include <optional>

namespace engine {
class BitmapLabel;
class Button;
class Label;
} // namespace engine

/// The lucky wheel. The player spends a free spin, the wheel turns while the request travels, and it comes to rest on
/// the prize that the server chose. The protocol client has stored the new balance by then; the popup only shows it.
class CLuckTurn : public CPopuLayer {
public:
    static CLuckTurn* create() { return createPopup<CLuckTurn>(); }
    /// Opens the wheel with the prizes and the free spins that the controller holds.
    static void open();

    bool init() override;
    void update(float seconds) override;
    void cleanup() override;

    /// Takes "freetimes" and the table "Gifts".
    void updateUI(const icSVar& config);
    /// The controller has the server's prizes and free spins, which come with every login.
    void updateWheelInfo();
    /// The answer to a spin; a win comes with "rewardId" and "rewardNums". The controller has the free spins left.
    void updateLuckturnStatus(bool won, const icSVar& result);

private:
    void InitView();
    void buildWheel();
    void buildTexts();
    void addFreeBtnNode_();
    void addRewardContent_(const icSVar& gifts);
    void showFreeSpins();
    void showFreeSpinTip();
    /// From the press until the wheel has come to rest.
    bool isBusy() const { return m_spin.isTurning() || m_isGliding; }
    void giveSpinBack();
    void showTurnLights(bool turning);
    void playWheelSound(Sound sound);

    void onFreeClicked();
    void playLuckturnCallback_();
    void OnLuckTurnStopped();
    void playLuckturnEndAnimation_(int sector);
    void stopLuckturnEndAnimation_();
    void showRewardDialog_(int amount);

    wheel::Spin m_spin;
    /// From the answer until it has been shown.
    std::optional<wheel::Prize> m_prize;
    /// As the server counts them, but for the one that is being spun.
    int m_freeSpins = 0;
    bool m_isGliding = false;
    protocol::RequestLatch m_spinRequest{protocol::Link::Hall, [this] { giveSpinBack(); }};
    SoundHandle m_sound = 0;

    engine::Node* m_centre = nullptr;
    engine::Node* m_wheel = nullptr;
    /// In the wheel: the prizes' pictures and amounts.
    engine::Node* m_prizes = nullptr;
    engine::Node* m_selectedFrame = nullptr;
    engine::Node* m_selectedLights[2] = {};
    engine::Node* m_normalLights = nullptr;
    engine::Node* m_turnLights = nullptr;
    engine::Label* m_rule = nullptr;
    engine::Label* m_tip = nullptr;
    engine::Label* m_prizeTip = nullptr;
    engine::Button* m_freeButton = nullptr;
    engine::BitmapLabel* m_freeCount = nullptr;
};
