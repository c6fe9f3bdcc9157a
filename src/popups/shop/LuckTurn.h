#pragma once

#include "app/AudioMusic.h"
#include "popups/shop/WheelRules.h"
#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

#include <optional>

namespace engine {
class BitmapLabel;
class Button;
class Label;
} // namespace engine

/// The lucky wheel. The player spends a free spin, the wheel turns while the request travels, and it comes to rest on
/// the prize that the server chose, from wherever it stands when the answer comes, even still gliding to rest from a
/// spin let go; then, or when it is closed before, the player's record takes the prize. A wheel opened while a spin is
/// out turns until its answer comes, one opened after an answer stands on its prize and tells a win that no wheel has
/// shown, and one opened before the server has sent its prizes shows none until they come.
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
    /// Shows the server's prizes and free spins that the controller holds, which come with every login.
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
    void onNews(protocol::News news);
    /// Turns the wheel for a spin that went before the popup opened.
    void turnForSpinAsked();
    /// Stands on the session's last answer, and tells a win that no wheel has shown.
    void standOnLastAnswer();
    /// The record takes the prize that this wheel has held back while it turned.
    void payPrizeHeld();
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
    /// From the press, or the opening while the spin is out, until its answer comes or the link changes.
    bool m_awaitsAnswer = false;
    /// Whether the server has sent the prizes and the free spins.
    bool m_hasInfo = false;
    /// From the answer that this wheel turns to until the record has its prize.
    bool m_holdsPrize = false;
    SoundHandle m_sound = 0;
    protocol::NewsListener m_news;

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
    engine::Node* m_freeBadge = nullptr;
};
