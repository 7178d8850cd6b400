#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakeList;
using uitest::Row;

namespace {

// A menu as the records screen lays it out: two tabs at the top, a list of ten 150-unit rows in
// a 600-unit viewport (canvas y 660 to 1260) whose rows 1, 2 and 7 hold a button to press (the
// others are shown but ignore presses), and a back button at the bottom.
class FocusNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartUiWorld(1080, 1920);
        canvas = &MakeCanvas("canvas");
        canvas->AddComponent<FocusNavigation>();
        Add(MakeButton("tabA", *canvas, {340, 1500}, {300, 120}, clicks["tabA"]));
        Add(MakeButton("tabB", *canvas, {740, 1500}, {300, 120}, clicks["tabB"]));
        list = &MakeList("list", *canvas, {540, 960}, {800, 600}, 10, 150);
        for (int i = 0; i < 10; ++i) {
            std::string name = "row" + std::to_string(i);
            Button& b = MakeButton(name, Row(*list, i), {600, 75}, {260, 100}, clicks[name]);
            b.interactable = i == 1 || i == 2 || i == 7;
            Add(b);
        }
        Add(MakeButton("back", *canvas, {540, 400}, {400, 120}, clicks["back"]));
        Frames(1);
    }
    void TearDown() override { uitest::ClearUiWorld(); }

    void Add(Button& b) { all.push_back(&b); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            World::RunFrame(1.0f / 60.0f);
            Input::BeginFrame();
        }
    }
    // A key pressed and let go, then time for the list to glide where it goes.
    static void Tap(Key k) {
        Input::SetKey(k, true);
        Frames(1);
        Input::SetKey(k, false);
        Frames(30);
    }
    // The focused button's name, "list" when the list holds the focus itself, "" for none.
    std::string Focus() const {
        if (UiNavigation::FocusOnList()) return "list";
        for (Button* b : all)
            if (b->IsSelected()) return b->gameObject().name();
        return "";
    }

    GameObject* canvas = nullptr;
    ScrollRect* list = nullptr;
    std::vector<Button*> all;
    std::map<std::string, int> clicks;
};

TEST_F(FocusNavigationTest, ArrowsWalkThroughTheListScrollingItAndOutAtItsEnds) {
    // key, then where the focus is
    struct Step {
        Key key;
        const char* focus;
    };
    const Step walk[] = {
        {Key::Down, "tabA"},                                             // the first key shows the focus, at the top
        {Key::Right, "tabB"}, {Key::Left, "tabA"}, {Key::Down, "row1"},  // into the list: its first button shown
        {Key::Down, "row2"},
    };
    for (const Step& s : walk) {
        Tap(s.key);
        EXPECT_EQ(Focus(), s.focus);
    }
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);

    // Row 7 is out of sight: Down scrolls a step at a time, the list taking the focus once row 2
    // goes out of view, until row 7 shows whole.
    float before = list->offset();
    int presses = 0;
    while (Focus() != "row7" && presses < 10) {
        Tap(Key::Down);
        ++presses;
        EXPECT_GE(list->offset(), before);
        before = list->offset();
        EXPECT_TRUE(Focus() == "row2" || Focus() == "list" || Focus() == "row7") << Focus();
    }
    ASSERT_EQ(Focus(), "row7");
    EXPECT_GT(list->offset(), 0.0f);
    EXPECT_TRUE(ScrollRect::IsInView(Row(*list, 7)));
    // Then on to the end of the list, and out of it to the back button.
    while (Focus() != "back" && presses < 20) {
        Tap(Key::Down);
        ++presses;
    }
    EXPECT_EQ(Focus(), "back");
    EXPECT_FLOAT_EQ(list->offset(), list->MaxOffset());
    Tap(Key::Down);  // nothing further below
    EXPECT_EQ(Focus(), "back");
    Tap(Key::Up);  // back into the list from below: its last button shown
    EXPECT_EQ(Focus(), "row7");

    // Enter presses the focused button; with the list holding the focus it presses nothing.
    Tap(Key::Enter);
    EXPECT_EQ(clicks["row7"], 1);
    Tap(Key::PageUp);
    EXPECT_EQ(Focus(), "list");
    Tap(Key::Enter);
    for (auto& [name, n] : clicks) EXPECT_EQ(n, name == "row7" ? 1 : 0) << name;
}

TEST_F(FocusNavigationTest, TabGoesThroughEveryButtonInOrderAndThePageKeysScroll) {
    const char* order[] = {"tabA", "tabB", "row1", "row2", "row7", "back", "tabA"};
    for (const char* name : order) {
        Tap(Key::Tab);
        EXPECT_EQ(Focus(), name);
        if (std::string(name) == "row7") {
            EXPECT_TRUE(ScrollRect::IsInView(Row(*list, 7)));
        }
    }
    Input::SetKey(Key::Shift, true);
    Tap(Key::Tab);
    EXPECT_EQ(Focus(), "back");
    Input::SetKey(Key::Shift, false);

    // With the focus outside, the page keys turn the list shown.
    Tap(Key::Home);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
    Tap(Key::PageDown);
    EXPECT_FLOAT_EQ(list->offset(), 600.0f * 0.85f);
    Tap(Key::End);
    EXPECT_FLOAT_EQ(list->offset(), list->MaxOffset());
    EXPECT_EQ(Focus(), "back");
}

TEST_F(FocusNavigationTest, APanelOverTheSceneKeepsTheKeysToItself) {
    Tap(Key::Tab);
    ASSERT_EQ(Focus(), "tabA");
    GameObject& overlay = MakeCanvas("overlay", 5);
    Button& yes = MakeButton("yes", overlay, {340, 960}, {300, 150}, clicks["yes"]);
    Button& no = MakeButton("no", overlay, {740, 960}, {300, 150}, clicks["no"]);
    Add(yes);
    Add(no);
    Frames(1);
    // The focus behind it is dropped, so Enter cannot reach through.
    EXPECT_EQ(Focus(), "");
    Tap(Key::Enter);
    EXPECT_EQ(clicks["tabA"], 0);
    Tap(Key::Right);
    Tap(Key::Right);
    EXPECT_EQ(Focus(), "no");
    Tap(Key::Left);
    EXPECT_EQ(Focus(), "yes");
    Tap(Key::Down);  // nothing of the scene below
    EXPECT_EQ(Focus(), "yes");
    // Gone again: the focus is back where it was before the panel came.
    overlay.SetActive(false);
    Frames(1);
    EXPECT_EQ(Focus(), "tabA");
    Tap(Key::Right);
    EXPECT_EQ(Focus(), "tabB");
}

TEST_F(FocusNavigationTest, LeftAndRightKeepToTheRow) {
    // A small button just under the gap between two wide ones is nearer than either's neighbour.
    GameObject& overlay = MakeCanvas("overlay", 5);
    Add(MakeButton("yes", overlay, {340, 960}, {300, 150}, clicks["yes"]));
    Add(MakeButton("no", overlay, {740, 960}, {300, 150}, clicks["no"]));
    Add(MakeButton("small", overlay, {530, 840}, {60, 60}, clicks["small"]));
    Frames(1);
    Tap(Key::Left);
    ASSERT_EQ(Focus(), "yes");
    Tap(Key::Right);
    EXPECT_EQ(Focus(), "no");
    Tap(Key::Left);
    EXPECT_EQ(Focus(), "yes");
}

TEST_F(FocusNavigationTest, AFocusedButtonThatHidesItselfHandsTheFocusOn) {
    // An offer pressed with Enter goes away: the focus moves to the default button, or without
    // one to the first, so the ring stays in sight and Enter goes on pressing something.
    struct Case {
        bool rightIsDefault;
        const char* expected;
    };
    for (const Case& c : {Case{true, "right"}, Case{false, "left"}}) {
        all.clear();
        SetUp();
        GameObject& overlay = MakeCanvas("overlay", 5);
        Button& offer = MakeButton("offer", overlay, {540, 1100}, {600, 200}, clicks["offer"]);
        Add(offer);
        Add(MakeButton("left", overlay, {340, 700}, {300, 120}, clicks["left"]));
        Button& right = MakeButton("right", overlay, {740, 700}, {300, 120}, clicks["right"]);
        right.isDefault = c.rightIsDefault;
        Add(right);
        offer.onClick.fn = [&offer] { offer.gameObject().SetActive(false); };
        Frames(1);
        Tap(Key::Up);
        if (c.rightIsDefault) Tap(Key::Up);
        ASSERT_EQ(Focus(), "offer") << c.expected;
        Tap(Key::Enter);
        ASSERT_FALSE(offer.gameObject().activeSelf());
        EXPECT_EQ(Focus(), c.expected);
        EXPECT_NE(UiNavigation::RingStyle(UiTree::Collect()), nullptr) << c.expected;
        const int before = clicks[c.expected];
        Tap(Key::Enter);
        EXPECT_EQ(clicks[c.expected], before + 1);
    }
}

TEST_F(FocusNavigationTest, WhatAPanelInTheSameCanvasCoversIsOutOfReach) {
    // A card over the tabs and the whole list, as a second tab's page lies over the first.
    uitest::MakeElement("page", *canvas, {540, 1150}, {1000, 1100}).AddComponent<Image>();
    Frames(1);
    Tap(Key::Tab);
    EXPECT_EQ(Focus(), "back");
    Tap(Key::Up);
    EXPECT_EQ(Focus(), "back");
    Tap(Key::PageDown);
    EXPECT_FLOAT_EQ(list->offset(), 0.0f) << "a covered list is not turned by the keys";
}

TEST_F(FocusNavigationTest, ThePointerHidesTheRingAndScenesWithoutNavigationKeepTheirKeys) {
    Tap(Key::Down);
    EXPECT_NE(UiNavigation::RingStyle(UiTree::Collect()), nullptr);
    Input::SetPointer(true, UiSystem::CanvasToView({540, 400}));
    Frames(1);
    Input::SetPointer(false, UiSystem::CanvasToView({540, 400}));
    Frames(1);
    EXPECT_EQ(clicks["back"], 1);
    EXPECT_EQ(UiNavigation::RingStyle(UiTree::Collect()), nullptr);
    EXPECT_EQ(Focus(), "back");  // the pointer's press still leaves the focus there

    // A flight steers with Left and Right: without a FocusNavigation they move nothing.
    canvas->GetComponent<FocusNavigation>()->SetEnabled(false);
    Tap(Key::Left);
    Tap(Key::Down);
    EXPECT_EQ(Focus(), "back");
    EXPECT_EQ(UiNavigation::RingStyle(UiTree::Collect()), nullptr);
}

}  // namespace
