/*
 * Drives the UI's input handling with scripted pointer and key events and checks which button gets
 * the click, the focus, the tint or the key press. A test builds canvases and buttons with the
 * uitest helpers, feeds events to Input through the fixture, and lets UiSystem::ProcessInput turn
 * them into clicks that raise local counters. Pointer positions are written in canvas units and
 * converted to view pixels on the way in, so hit testing passes through the screen mapping as
 * well. World, Input, UiSystem and Screen keep static state, so the fixture resets it around a
 * test, and a test that loops over independent scenes resets it again itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

using namespace engine;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakeElement;

namespace {

// A letterboxed 600 x 800 window: the view is 450 x 800, the canvas scaled by 800 / 1920.
class UiInputTest : public ::testing::Test {
protected:
    // UiSystem is reset separately from Input because it holds state of its own between frames,
    // such as the press in progress and the focused button. The canvas scale here is not 1, so a
    // test that mixed up canvas units and view pixels would miss its target.
    void SetUp() override {
        World::Reset();
        Input::Reset();
        UiSystem::ResetInput();
        Screen::SetDrawableSize(600, 800, 1.0f);
    }
    // The statics outlive the fixture, so the screen goes back to the reference size here for
    // whichever test runs next.
    void TearDown() override {
        World::Reset();
        Input::Reset();
        UiSystem::ResetInput();
        Screen::SetDrawableSize(1080, 1920, 1.0f);
    }

    // One frame as the window delivers it: events after the frame began, then the UI.
    static void Frame(bool held, Vector2 canvasPoint) {
        // The order matters: the event has to arrive before ProcessInput to count in this frame.
        // World::RunFrame is not called, so a click seen by a test comes from ProcessInput alone.
        Input::BeginFrame();
        Input::SetPointer(held, UiSystem::CanvasToView(canvasPoint));
        UiSystem::ProcessInput();
    }
    // The pointer is left alone, so it stays where the last Frame put it. Passing the same state
    // twice stands for a key being held.
    static void Key(engine::Key k, bool down) {
        Input::BeginFrame();
        Input::SetKey(k, down);
        UiSystem::ProcessInput();
    }
    // The tree is collected afresh on each call, so changes to sorting order or active state show
    // at once without running a frame.
    static Button* At(Vector2 canvasPoint) { return UiTree::ButtonAt(UiTree::Collect(), canvasPoint); }
    // Press and release go into separate frames, leaving the button held for one ProcessInput in
    // between.
    static void Click(Vector2 p) {
        Frame(true, p);
        Frame(false, p);
    }
};

// A spans x 200 to 400 and B spans 300 to 500, so 250 lies on A alone while 350 lies on both and
// must go to the later sibling.
TEST_F(UiInputTest, TheTopmostElementUnderThePointerDecides) {
    int clicksA = 0, clicksB = 0, clicksFront = 0, clicksBack = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& a = MakeButton("A", canvas, {300, 300}, {200, 200}, clicksA);
    Button& b = MakeButton("B", canvas, {400, 300}, {200, 200}, clicksB);  // later sibling: drawn over A
    EXPECT_EQ(At({250, 300}), &a);
    EXPECT_EQ(At({350, 300}), &b);
    EXPECT_EQ(At({800, 800}), nullptr);

    // A label on the button, with its own raycast image, still belongs to the button.
    GameObject& label = MakeElement("label", b.gameObject(), {100, 100}, {50, 50});
    // Position (100, 100) is the centre of B's 200 x 200 box, which is (400, 300) on the canvas.
    // The image is hit first there, and the lookup has to climb from it to the button above it in
    // the hierarchy.
    label.AddComponent<Image>();
    EXPECT_EQ(At({400, 300}), &b);

    Click({350, 300});
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);

    // Canvases: sortingOrder first, then creation order among equals.
    GameObject& high = MakeCanvas("high", 5);
    Button& front = MakeButton("Front", high, {700, 1500}, {200, 200}, clicksFront);
    // This canvas is created after "high" but has the lower order, so creation order alone would
    // give the wrong answer for the first lookup. Once both orders are -1, creation order is all
    // that separates them.
    GameObject& low = MakeCanvas("low", 0);
    Button& back = MakeButton("Back", low, {700, 1500}, {200, 200}, clicksBack);
    EXPECT_EQ(At({700, 1500}), &front);
    high.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(At({700, 1500}), &back);
    low.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(At({700, 1500}), &back) << "same order: the later canvas is above";
}

TEST_F(UiInputTest, WhatLiesAboveSwallowsThePointerUnlessItIsOutOfPlay) {
    int clicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& target = MakeButton("Target", canvas, {540, 960}, {300, 300}, clicks);

    // Each blocker covers the target; `setUp` puts it in the state being checked.
    struct Case {
        const char* what;
        bool swallows;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // they work only on the blocker passed in.
        void (*setUp)(GameObject& blocker);
    };
    // The swallowing cases show that a hit needs a visible raycast target, not a usable button. A
    // non-interactable button still stops the pointer and does not let it through to the target
    // below.
    const Case cases[] = {
        {"a panel image", true, [](GameObject&) {}},
        {"a panel image that is not a raycast target", false,
         [](GameObject& o) { o.GetComponent<Image>()->raycastTarget = false; }},
        {"a disabled panel image", false, [](GameObject& o) { o.GetComponent<Image>()->SetEnabled(false); }},
        {"an inactive panel", false, [](GameObject& o) { o.SetActive(false); }},
        {"a panel scaled to nothing", false,
         [](GameObject& o) {
             o.transform().SetLocalScale({0, 0, 1});
         }},
        {"a non-interactable button", true, [](GameObject& o) { o.AddComponent<Button>().interactable = false; }},
        {"a button whose object is inactive", false,
         [](GameObject& o) {
             o.AddComponent<Button>();
             o.SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The blocker is a later sibling of the target, and its 600 x 600 box covers the target's
        // 300 x 300 completely, so the click at the centre has to pass through it.
        GameObject& blocker = MakeElement("blocker", canvas, {540, 960}, {600, 600});
        blocker.AddComponent<Image>();
        c.setUp(blocker);
        // The counter is shared by the whole table, so it starts from zero for each case.
        clicks = 0;
        Click({540, 960});
        EXPECT_EQ(clicks, c.swallows ? 0 : 1);
        // Covered, it is neither pressed nor focused.
        EXPECT_EQ(target.IsSelected(), !c.swallows);
        // Deactivating first keeps this blocker out of the next case's hit test, whenever the
        // destruction takes effect.
        blocker.SetActive(false);
        World::Destroy(blocker);
    }

    // An inactive canvas takes nothing.
    canvas.SetActive(false);
    EXPECT_EQ(At({540, 960}), nullptr);
    clicks = 0;
    Click({540, 960});
    EXPECT_EQ(clicks, 0);
}

// The table separates the two halves of a click: where the press began decides which button may be
// clicked, and where the release happens decides whether it is. What the pointer crosses in
// between does not matter, so dragging off and back still counts as one click.
TEST_F(UiInputTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    const Vector2 onA{300, 300}, onB{800, 300}, nowhere{540, 1500};
    struct Step {
        bool held;
        Vector2 where;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicksA, clicksB;
    };
    const std::vector<Case> cases = {
        {"press and release on A", {{true, onA}, {false, onA}}, 1, 0},
        {"held on A, not yet released", {{true, onA}, {true, onA}, {true, onA}}, 0, 0},
        {"pressed on A, released on B", {{true, onA}, {true, onB}, {false, onB}}, 0, 0},
        {"pressed on A, dragged off and back", {{true, onA}, {true, nowhere}, {true, onA}, {false, onA}}, 1, 0},
        {"pressed on A, released elsewhere", {{true, onA}, {false, nowhere}}, 0, 0},
        {"pressed on nothing, released on A", {{true, nowhere}, {true, onA}, {false, onA}}, 0, 0},
        {"hovering without a press", {{false, onA}, {false, onA}}, 0, 0},
        {"two clicks", {{true, onA}, {false, onA}, {true, onB}, {false, onB}, {true, onA}, {false, onA}}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so the state is cleared per case. One case ends
        // with the pointer still held; without the reset, the next case's first held frame would
        // not be a new press.
        World::Reset();
        Input::Reset();
        UiSystem::ResetInput();
        int clicksA = 0, clicksB = 0;
        GameObject& canvas = MakeCanvas("canvas");
        MakeButton("A", canvas, onA, {200, 200}, clicksA);
        MakeButton("B", canvas, onB, {200, 200}, clicksB);
        for (const Step& s : c.steps) Frame(s.held, s.where);
        EXPECT_EQ(clicksA, c.clicksA);
        EXPECT_EQ(clicksB, c.clicksB);
    }
}

// Presses and releases must be seen whether they arrive before or after BeginFrame, and even when
// both fall inside one frame.
TEST_F(UiInputTest, EdgesCountHoweverThePointerReachesTheFrame) {
    int clicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    MakeButton("A", canvas, {540, 960}, {200, 200}, clicks);
    Vector2 centre = UiSystem::CanvasToView({540, 960});

    // The scripted driver sets the pointer before the frame begins.
    Input::SetPointer(true, centre);
    Input::BeginFrame();
    UiSystem::ProcessInput();
    Input::SetPointer(false, centre);
    Input::BeginFrame();
    UiSystem::ProcessInput();
    EXPECT_EQ(clicks, 1);

    // A quick tap: down and up between two frames.
    Input::BeginFrame();
    // By the time ProcessInput runs the pointer is up again, just as it was the frame before.
    // Comparing only the held state of the two frames would miss this tap, so the press and
    // release have to be recorded as they happen.
    Input::SetPointer(true, centre);
    Input::SetPointer(false, centre);
    UiSystem::ProcessInput();
    EXPECT_EQ(clicks, 2);
}

// A press is dropped as soon as a frame finds its button unable to take it, and making the button
// usable again does not bring the press back.
TEST_F(UiInputTest, AButtonThatStopsTakingClicksMidPressIsNotClicked) {
    int clicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& b = MakeButton("A", canvas, {540, 960}, {200, 200}, clicks);
    Frame(true, {540, 960});
    b.interactable = false;
    // This held frame is what cancels the press: it runs while the button is not interactable. The
    // button is usable again before the release, so only the cancelled press explains the missing
    // click.
    Frame(true, {540, 960});
    b.interactable = true;
    Frame(false, {540, 960});
    EXPECT_EQ(clicks, 0);

    // Hidden between press and release: no click either, and no press left over.
    Frame(true, {540, 960});
    b.gameObject().SetActive(false);
    // The release is processed while the button is inactive, which ends the press without a click.
    Frame(false, {540, 960});
    b.gameObject().SetActive(true);
    Frame(false, {540, 960});
    EXPECT_EQ(clicks, 0);
    // The pointer is over the button again, so it is merely hovered. The pressed or selected tint
    // here would mean that the press or the focus had survived the hiding.
    EXPECT_EQ(b.CurrentTint(), b.colors.highlightedColor);
}

// The steps establish which tint wins when several states hold at once: disabled over hovered,
// pressed over selected, and selected over highlighted. The five colours differ, so a wrong choice
// cannot pass by chance.
TEST_F(UiInputTest, TheTintFollowsTheButtonsState) {
    int clicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& b = MakeButton("A", canvas, {540, 960}, {200, 200}, clicks);
    b.colors.normalColor = Color::Hex(0x111111);
    b.colors.highlightedColor = Color::Hex(0x222222);
    b.colors.pressedColor = Color::Hex(0x333333);
    b.colors.selectedColor = Color::Hex(0x555555);
    b.colors.disabledColor = Color::Hex(0x444444, 0.5f);
    const Vector2 on{540, 960}, off{100, 100};
    const ColorBlock& c = b.colors;

    // No frame has been processed yet, so the button starts out neither hovered nor focused.
    EXPECT_EQ(b.CurrentTint(), c.normalColor);
    Frame(false, on);
    EXPECT_EQ(b.CurrentTint(), c.highlightedColor) << "hovered";
    Frame(true, on);
    EXPECT_EQ(b.CurrentTint(), c.pressedColor) << "held on it";
    Frame(true, off);
    EXPECT_EQ(b.CurrentTint(), c.selectedColor) << "held, dragged off: it keeps the focus";
    Frame(true, on);
    EXPECT_EQ(b.CurrentTint(), c.pressedColor) << "dragged back on";
    Frame(false, on);
    EXPECT_EQ(b.CurrentTint(), c.selectedColor) << "clicked: focused, which shows over hovering";
    Frame(true, off);
    Frame(false, off);
    EXPECT_EQ(b.CurrentTint(), c.normalColor) << "a press elsewhere takes the focus away";
    b.interactable = false;
    // The pointer rests on the button here, so the disabled colour has to win over the highlighted
    // one.
    Frame(false, on);
    EXPECT_EQ(b.CurrentTint(), c.disabledColor) << "not interactable";
    b.interactable = true;
    // No frame runs after this, so the tint must follow the component's present state. The pointer
    // is still on the button, and even so the hover has no effect.
    b.SetEnabled(false);
    EXPECT_EQ(b.CurrentTint(), c.normalColor) << "a disabled component leaves the image alone";
}

// Escape goes through shortcuts, while Enter goes to the focused button first and then to the
// default one. The counters run on through the whole test, so each expected value includes the
// presses before it.
TEST_F(UiInputTest, KeysPressTheTopmostVisibleButtonBoundToThem) {
    int pauseClicks = 0, overlayClicks = 0, playClicks = 0, hiddenClicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& pause = MakeButton("Pause", canvas, {100, 1800}, {100, 100}, pauseClicks);
    pause.hasShortcut = true;
    pause.shortcut = Key::Escape;
    Button& play = MakeButton("Play", canvas, {540, 960}, {300, 100}, playClicks);
    play.isDefault = true;
    // This one is also a default and comes later in the canvas than "Play", so it would take Enter
    // if being inactive did not rule it out.
    Button& hidden = MakeButton("Hidden", canvas, {540, 500}, {300, 100}, hiddenClicks);
    hidden.isDefault = true;
    hidden.hasShortcut = true;
    hidden.gameObject().SetActive(false);

    Key(Key::Escape, true);
    Key(Key::Escape, true);  // held: one press only
    Key(Key::Escape, false);
    Key(Key::Enter, true);
    Key(Key::Enter, false);
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);

    // A later canvas above with its own Escape button takes the key; a non-interactable one does not.
    GameObject& top = MakeCanvas("overlay", 1);
    Button& resume = MakeButton("Resume", top, {540, 1200}, {300, 100}, overlayClicks);
    resume.hasShortcut = true;
    resume.shortcut = Key::Escape;
    Key(Key::Escape, true);
    Key(Key::Escape, false);
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(pauseClicks, 1);
    // Keys differ from the pointer here: a non-interactable button swallows a click, but it lets a
    // key pass to the next button bound to it. Escape therefore reaches "Pause" underneath.
    resume.interactable = false;
    Key(Key::Escape, true);
    Key(Key::Escape, false);
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(pauseClicks, 2);

    // Enter with no default button in sight does nothing; a key fed before the frame still counts.
    play.gameObject().SetActive(false);
    Key(Key::Enter, true);
    Key(Key::Enter, false);
    EXPECT_EQ(playClicks, 1);
    play.gameObject().SetActive(true);
    Input::SetKey(Key::Enter, true);
    Input::BeginFrame();
    UiSystem::ProcessInput();
    EXPECT_EQ(playClicks, 2);
    // The key is let go so that the next Enter counts as a new press and not as one still held.
    Key(Key::Enter, false);

    // The button last clicked has the focus and takes Enter before the default one.
    Click({100, 1800});
    EXPECT_EQ(pauseClicks, 3);
    Key(Key::Enter, true);
    Key(Key::Enter, false);
    EXPECT_EQ(pauseClicks, 4);
    EXPECT_EQ(playClicks, 2);
    Click({900, 100});  // on nothing: the focus goes
    Key(Key::Enter, true);
    Key(Key::Enter, false);
    EXPECT_EQ(pauseClicks, 4);
    EXPECT_EQ(playClicks, 3);
}

// Being listed and being found are different tests: a non-interactable button is shown and
// therefore listed, but the lookup by name refuses it.
TEST_F(UiInputTest, VisibleTextsAndButtonsListWhatIsShownInDrawOrder) {
    int clicks = 0;
    GameObject& back = MakeCanvas("back", 0);
    GameObject& front = MakeCanvas("front", 2);
    // "Menu" is created before the other buttons yet must be listed last, because its canvas has
    // the higher sorting order.
    Button& menu = MakeButton("Menu", front, {540, 300}, {200, 100}, clicks);
    Button& play = MakeButton("Play", back, {540, 960}, {200, 100}, clicks);
    play.onClick.name = "WS_MenuMain.On_StartGame";
    Button& off = MakeButton("Off", back, {540, 700}, {200, 100}, clicks);
    off.interactable = false;
    Button& gone = MakeButton("Gone", back, {540, 500}, {200, 100}, clicks);
    gone.gameObject().SetActive(false);
    Button& disabled = MakeButton("Disabled", back, {540, 400}, {200, 100}, clicks);
    // The object stays active and only the Button component is off, which is enough to leave it
    // out of the list.
    disabled.SetEnabled(false);

    GameObject& title = MakeElement("Title", back, {540, 1700}, {800, 200});
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "Skyward";
    // The label hangs under "Play", an earlier child of the canvas than "Title". Draw order walks
    // a whole branch before the next sibling, so this text comes first although it was created
    // later.
    GameObject& label = MakeElement("Label", play.gameObject(), {100, 50}, {200, 100});
    Text& labelText = label.AddComponent<Text>();
    GameObject& hiddenLabel = MakeElement("Hidden", gone.gameObject(), {100, 50}, {200, 100});
    hiddenLabel.AddComponent<Text>();
    GameObject& closed = MakeCanvas("closed", 3);
    closed.SetActive(false);
    MakeElement("Closed", closed, {540, 960}, {100, 100}).AddComponent<Text>();

    EXPECT_EQ(UiSystem::VisibleButtons(), (std::vector<Button*>{&play, &off, &menu}));
    EXPECT_EQ(UiSystem::VisibleTexts(), (std::vector<Text*>{&labelText, &titleText}));

    // The driver's lookup: only a visible, interactable button, at its centre in view pixels.
    EXPECT_EQ(UiSystem::FindButton("WS_MenuMain.On_StartGame"), &play);
    EXPECT_EQ(UiSystem::FindButton("Test.On_Off"), nullptr);
    EXPECT_EQ(UiSystem::FindButton("Test.On_Gone"), nullptr);
    EXPECT_EQ(UiSystem::FindButton("Test.On_Nothing"), nullptr);
    Vector2 centre = UiSystem::ButtonCentre(play);
    // The view is 450 x 800, so x is 540 * 450 / 1080 = 225 and y is 960 * 800 / 1920 = 400. For
    // "Menu", y is 300 * 800 / 1920 = 125.
    EXPECT_NEAR(centre.x, 225.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 400.0f, 1e-3f);
    Vector2 menuCentre = UiSystem::ButtonCentre(menu);
    EXPECT_NEAR(menuCentre.x, 225.0f, 1e-3f);
    EXPECT_NEAR(menuCentre.y, 125.0f, 1e-3f);
}

TEST_F(UiInputTest, APressThatLandsOnAButtonIsNeverTheGamesPointer) {
    // Input asks this callback whether a press belongs to a button, and the mouse queries made by
    // the game then leave such a press out. The UI still receives it, which the single click
    // counted at the end confirms.
    Input::SetUiPressTest([](Vector2 p) { return UiSystem::ButtonTakesPress(p); });
    GameObject& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Pause", canvas, {980, 1820}, {160, 160}, clicks);
    MakeElement("Card", canvas, {200, 1820}, {300, 160}).AddComponent<Image>();  // catches rays, no button
    struct Case {
        Vector2 at;
        bool gameSeesIt;
    };
    const Case cases[] = {{{980, 1820}, false}, {{200, 1820}, true}, {{540, 600}, true}};
    for (const Case& c : cases) {
        Frame(true, c.at);
        EXPECT_EQ(Input::GetMouseButton(0), c.gameSeesIt) << c.at.x << "," << c.at.y;
        EXPECT_EQ(Input::GetMouseButtonDown(0), c.gameSeesIt);
        if (!c.gameSeesIt) {
            // The steering keys still steer while a finger rests on the button.
            Input::SetKey(Key::Left, true);
            EXPECT_TRUE(Input::GetMouseButton(0));
            EXPECT_LT(Input::mousePosition().x, static_cast<float>(Screen::width()) * 0.5f);
            Input::SetKey(Key::Left, false);
        }
        Frame(false, c.at);
    }
    EXPECT_EQ(clicks, 1);
    // The callback sits in Input's static state, so it is taken out again before other tests run.
    Input::SetUiPressTest({});
}

// The sizes cover windows both wider and narrower than the reference shape, plus one with odd
// dimensions where rounding shows.
TEST_F(UiInputTest, ViewPixelsAndCanvasUnitsMapBothWays) {
    struct Case {
        int w, h;
    };
    for (Case c : {Case{1080, 1920}, Case{600, 800}, Case{1920, 1080}, Case{500, 1000}, Case{333, 777}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetDrawableSize(c.w, c.h, 1.0f);
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        Vector2 topRight = UiSystem::CanvasToView({1080, Canvas::ReferenceHeight()});
        Vector2 bottomLeft = UiSystem::CanvasToView({0, 0});
        EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-3f);
        EXPECT_NEAR(topRight.y, h, 1e-3f);
        // The canvas spans the view's width to within a pixel, centred.
        EXPECT_NEAR(bottomLeft.x, w - topRight.x, 1e-3f);
        // The view's width is a whole number of pixels while the scaled canvas need not be: at a
        // height of 1080 the reference shape is 607.5 wide. Hence the tolerance of a full pixel
        // here and a tight one for the height.
        EXPECT_NEAR(topRight.x - bottomLeft.x, w, 1.0f);
        Vector2 back = UiSystem::ViewToCanvas(UiSystem::CanvasToView({123, 456}));
        EXPECT_NEAR(back.x, 123.0f, 1e-2f);
        EXPECT_NEAR(back.y, 456.0f, 1e-2f);
    }
}

}  // namespace

// The second key is bound to one button only, so it must skip a button on a higher canvas that
// takes just Escape.
TEST_F(UiInputTest, APadsPauseKeyPressesOnlyTheButtonThatAlsoTakesIt) {
    int pauseClicks = 0, backClicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& back = MakeButton("Back", canvas, {100, 100}, {100, 100}, backClicks);
    back.hasShortcut = true;
    back.shortcut = Key::Escape;
    Button& pause = MakeButton("Pause", canvas, {100, 1800}, {100, 100}, pauseClicks);
    pause.hasShortcut = true;
    pause.shortcut = Key::Escape;
    pause.alsoShortcut = Key::Pause;

    // Start pauses; it never goes back as Escape does, even with the back button on top.
    GameObject& top = MakeCanvas("overlay", 1);
    // It shares a counter with "Back", so the final count of 1 also shows that one Escape does not
    // press both of them.
    Button& overlayBack = MakeButton("OverlayBack", top, {540, 960}, {300, 100}, backClicks);
    overlayBack.hasShortcut = true;
    overlayBack.shortcut = Key::Escape;
    Key(Key::Pause, true);
    Key(Key::Pause, false);
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Key(Key::Escape, true);
    Key(Key::Escape, false);
    // "Pause" takes Escape too, but the overlay's button lies above it and uses the key up.
    EXPECT_EQ(pauseClicks, 1);
    EXPECT_EQ(backClicks, 1);
}
