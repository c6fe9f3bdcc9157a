#pragma once

#include "app/UserDefault.h"
#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "tests/app/GameFixture.h"

/// The game at its login screens, worked by real touches.
class LoginFixture : public GameFixture {
protected:
    static DrUserDefault& store() { return *DrUserDefault::getInstance(); }

    void reachChoices()
    {
        reachHall();
        ASSERT_TRUE(stepUntil([] { return findNode("VisitorLoginBtn") != nullptr; }));
        advance(1);
    }

    /// Back from the lobby, still logged in.
    void returnToChoices()
    {
        ASSERT_TRUE(reachesLobby());
        controller().EnterLoginScene();
        advance(1);
    }

    bool reachesLobby()
    {
        return stepUntil([] { return controller().GetSceneType() == SceneType::SumHall; });
    }

    /// Taps a node and lets the animation that follows end.
    void tap(std::string_view name)
    {
        GameFixture::tap(name);
        advance(0.4f);
    }

    void fill(std::string_view name, std::string_view text)
    {
        tap(name);
        dynamic_cast<engine::EditBox&>(*findNode(name)).setText("");
        engine::input::typeText(text);
    }
};
