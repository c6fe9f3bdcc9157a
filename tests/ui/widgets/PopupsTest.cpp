/*
 * Opens popups over a scene with one button and checks what is on screen, who gets the touches and
 * which answer runs. A popup may bring a mask, a separate layer directly beneath it, so both must
 * come and go together. Taps that get through to the scene land in `tapsBeneath`, and the dialog's
 * callbacks append to `answers`. Dismissing takes time, so tests advance past the shrinking before
 * they expect the layers to be gone.
 */
#include "ui/widgets/Popups.h"

#include "support/Missing.h"
#include "tests/ui/UiFixture.h"
#include "ui/Screen.h"
#include "ui/widgets/GlobalSchedule.h"
#include "ui/widgets/Slides.h"
#include "ui/widgets/SubDialog.h"
#include "ui/widgets/TapGrace.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr Vec2 kCorner{30, 30};

/// A scene with a white button in its corner, under whatever a test shows.
class Popups : public UiFixture {
protected:
    Popups()
    {
        solidFrame({60, 60}, withAlpha(kWhite), "beneath.png");
        add(Button::create("beneath.png", {}, {}, ImageSource::Frame), kCorner)
            ->setTouchCallback(onTap([this] { ++tapsBeneath; }, press::kPlain));
        CPackTextureMgr::instance()->LoadPackTexture("SubPack/ComUI");
    }

    static CPopuLayer* popupNamed(const char* name)
    {
        CPopuLayer* const popup = CPopuLayer::create({0, 0, 0, 0});
        popup->setName(name);
        popup->setZOrder(100);
        return popup;
    }

    CSubDialog* openDialog()
    {
        CSubDialog* const dialog = CSubDialog::create();
        dialog->setName("SubDialog");
        // Looks the dialog up at the moment the answer runs; finding it still there means that the
        // callback came before the removal.
        dialog->SetSureCallBack([this] { answers += GetChildFromRoot("SubDialog") ? "too early" : "sure"; });
        dialog->SetCancleCallBack([this] { answers += "cancel"; });
        PopuAddToRoot(dialog);
        return dialog;
    }

    // Counts popups and masks among the scene's children, leaving out the button.
    std::size_t layersShown() const { return scene()->getChildren().size() - 1; }

    int tapsBeneath = 0;
    std::string answers;
};

TEST_F(Popups, GrowInOverAMaskAndTakeItAlongWhenDismissed)
{
    CPopuLayer* const popup = popupNamed("Shop");
    ShowIt(popup);
    EXPECT_EQ(popup->getScale(), 0.5f);
    // The popup keeps its mask as user data. At order 99 it lies just under the popup's 100 and
    // above the button.
    EXPECT_EQ(static_cast<Node*>(popup->getUserData())->getZOrder(), 99);
    // The popup is transparent, so this is the mask alone, letting about 42 percent of white
    // through.
    EXPECT_TRUE(isNear(pixelAt(kCorner), {107, 107, 107}));
    advance(0.25f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1);

    RemovePopuUpView("Shop");
    // Asking again while it shrinks must not disturb the first dismissal. Until that ends, both
    // layers stay and keep touches from the button.
    RemovePopuUpView("Shop");
    advance(0.2f);
    tap(kCorner);
    EXPECT_EQ(layersShown(), 2u);
    EXPECT_EQ(tapsBeneath, 0);

    advance(0.06f);
    tap(kCorner);
    EXPECT_EQ(layersShown(), 0u);
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(Popups, TheButtonsOfOneThatShrinksAwayTakeNoTaps)
{
    openDialog()->close();
    tap(scene()->findDescendant("SureBtn"));
    advance(0.3f);
    EXPECT_EQ(answers, "");
    EXPECT_EQ(layersShown(), 0u);
}

TEST_F(Popups, RemovingOneTwiceNeverTouchesItsFreedMask)
{
    // This reference keeps the popup alive after its removal, while the step lets its mask be
    // freed. A later dismissal must therefore not follow the pointer to the mask that the popup
    // once held.
    const Ref<Node> popup = popupNamed("Shop");
    PopuAddToRoot(popup, true, 0);
    RemovePopuUpViewIm("Shop");
    step();
    DismissItCallBack(popup);
    RemovePopuUpViewIm("Shop");
    RemovePopuUpViewImParent(nullptr, "Shop");
    EXPECT_EQ(layersShown(), 0u);
}

TEST_F(Popups, AHiddenOneBlocksTouchesUntilItStopsSwallowing)
{
    CPopuLayer* const popup = popupNamed("Menu");
    PopuAddToRoot(popup);
    popup->setVisible(false);
    tap(kCorner);
    EXPECT_EQ(tapsBeneath, 0);

    // Being invisible does not stop the layer from taking touches; this call does.
    popup->DisableSwallowTouches();
    tap(kCorner);
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(Popups, LandOnTheSceneThatIsAboutToRunWhileTheTickGoesOn)
{
    // Static because the callback is a plain lambda without captures, and set to 0 again so that
    // repeated runs start alike.
    static int ticks;
    ticks = 0;
    GlobalSchedule::start(0, 0);
    GlobalSchedule::setCallBack([](float) { ++ticks; });

    Scene* const next = Scene::create();
    Director::instance().replaceScene(next);
    // The new scene starts running only with the next step, so popups must be told of it for
    // `ShowIt` to add to it instead of the old one.
    SetGlobalScene(next);
    ShowIt(popupNamed("Reward"));
    step(3);
    EXPECT_TRUE(next->getChildByName("Reward")->isRunning());

    GlobalSchedule::stop();
    step();
    EXPECT_EQ(ticks, 3);
}

TEST_F(Popups, PanelsSlideBackToTheirPlaceOrAwayFromIt)
{
    Node* const panel = add(Node::create(), {100, 100});
    bool arrived = false;
    // Moves out by -300 in 0.1 seconds, from y = 100 to -200, then takes 0.5 seconds back to the
    // start and calls the function.
    MoveSpriteOut(panel, 0, -300, 0.1f, 0.5f, [&] { arrived = true; });
    advance(0.1f);
    EXPECT_TRUE(isNear(panel->getPosition(), {100, -200}));
    advance(0.5f);
    EXPECT_TRUE(isNear(panel->getPosition(), {100, 100}));
    EXPECT_TRUE(arrived);

    MoveSpriteInLine(panel, 200, 0, 0, 1);
    // A quarter of the second gives a quarter of the 200, so the speed is even.
    advance(0.25f);
    EXPECT_TRUE(isNear(panel->getPosition(), {150, 100}));
}

TEST_F(Popups, TheDialogIsGoneBeforeItsAnswerRuns)
{
    const Node* const quit = openDialog()->findDescendant("CancleBtn");
    EXPECT_EQ(quit->getShownText(), "Quit");
    tap(quit);
    EXPECT_EQ(answers, "cancel");
    // The dialog's picture pack has to be released along with it.
    EXPECT_FALSE(CPackTextureMgr::instance()->isLoaded("SubPack/subView"));

    CSubDialog* const dialog = openDialog();
    dialog->LocalizeQuitRoom();
    EXPECT_EQ(dialog->findDescendant("SureBtn")->getShownText(), "Leave");
    tap(dialog->findDescendant("SureBtn"));
    EXPECT_EQ(answers, "cancelsure");
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

TEST_F(Popups, OnlyATouchOutsideTheDialogClosesItWithoutAnAnswer)
{
    CSubDialog* const dialog = openDialog();
    tap(dialog->findDescendant("ContentText"));
    // A touch that begins on the button and ends outside is neither an answer nor a touch outside.
    drag(dialog->findDescendant("SureBtn")->getWorldBounds().center(), kCorner);
    advance(0.3f);
    EXPECT_EQ(layersShown(), 1u);

    tap(kCorner);
    advance(0.3f);
    EXPECT_EQ(layersShown(), 0u);
    EXPECT_EQ(answers, "");
    EXPECT_EQ(tapsBeneath, 0);
}

} // namespace

TEST_F(Popups, TheSecondClickOfTheDoubleClickThatOpenedOneNeitherPressesNorClosesIt)
{
    CSubDialog* const dialog = openDialog();
    ignoreTapsAfterOpening(dialog);
    tap(dialog->findDescendant("SureBtn"));
    tap(kCorner);
    advance(0.3f);
    EXPECT_EQ(layersShown(), 1u);
    EXPECT_EQ(answers, "");

    // Now 0.4 seconds have passed since opening, and the same tap closes the dialog.
    advance(0.1f);
    tap(kCorner);
    advance(0.3f);
    EXPECT_EQ(layersShown(), 0u);
}
