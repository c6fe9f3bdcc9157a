#pragma once

#include "app/MainLayer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class LayoutFile;

/// The first screen: it waits while the game loads, then logs in or offers the ways to. The player comes back to it to
/// change accounts.
class CLoginScene : public MainLayer {
public:
    static engine::Scene* createScene() { return createSceneOf<CLoginScene>(); }

    bool init() override;
    void update(float seconds) override;
    void cleanup() override;
    void OnReturnCallBack(int show) override;

    /// Shows the loading screen until the controller has loaded and the feature switches have arrived.
    void LoadProgress();
    /// Instead of loading: tells the player that the folder of the game's files cannot be written, and quits once he
    /// has read it.
    void tellThatTheProfileCannotBeWritten();
    /// Starts decoding the pictures that the loading screen shows at once. It needs no window.
    static void DecodePicturesAhead();

    // The choices: LoginSceneChoices.cpp

    /// Shows the login choices.
    void LoadSetting();
    /// Follows the feature switch that shows the hostess.
    void UpdateKaiGuan();
    void playShowAnim();
    /// Leads on to the controller's next scene.
    void playHideAnim();
    /// The controller calls it when the choices have gone and the board's pictures are loaded.
    void showVisitorBoard();

    // The social login: LoginSceneSocial.cpp

    /// Takes the result of an authorisation, also when the login scene has gone meanwhile.
    static void authCallback(int platform, int status, const std::map<std::string, std::string>& data);

private:
    /// How a part of the choices comes and goes.
    struct Slide {
        int dx = 0;
        int dy = 0;
        /// Of the entrance; all leave together.
        float delay = 0;
        /// Whether it belongs to the column that makes way for the hostess. The others move without a bounce.
        bool inColumn = true;
    };

    struct Choice {
        engine::Node* node;
        engine::Vec2 home;
        Slide slide;
    };

    static LayoutFile layout();

    void LoadLogoAnimSkeleton();
    void addLoadingNode();
    void LoadingPreTexture();
    void loadedCallBack();
    void FinishLoading();

    void addChoice(engine::Node* node, Slide slide);
    void addLogo();
    void addButtons();
    void addHostess();
    void moveColumnTo(float x);
    void OnSelectServerEreaLogin();
    void OnPhoneLogin();
    void OnGuestLogin();
    void OnLoginButtonsHidden();
    void facebookAuth();

    engine::Sprite* m_background = nullptr;
    engine::Node* m_centre = nullptr;

    bool m_loading = false;
    engine::Node* m_loadingNode = nullptr;
    float m_elapsed = 0;
    std::size_t m_loadsWaiting = 0;

    std::vector<Choice> m_choices;
    float m_columnX = 0;
    /// From the start of the exit slide on, the buttons do nothing.
    bool m_leaving = false;
    bool m_justAuthorised = false;
};
