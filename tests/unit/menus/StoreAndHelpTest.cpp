// The coin store's counter and hidden advertisement, and the help overlay's life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../progression/TemporaryFolder.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/RichTextLabel.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/menus/AS_Help.h"
#include "game/menus/WS_MenuStore.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/ServiceTemplates.h"

using namespace engine;

namespace {

// Gives each test a new world, its own data folder and the two global services that the store and
// the help overlay use.
class StoreAndHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // The folder is set before the profile service exists, so that service starts with the
        // temporary folder already in place.
        DataFiles::SetFolder(folder.path);
        GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
        GlobalsBootstrap::EnsureGlobal(Service::Audio, ServiceTemplates::Audio());
    }
    void TearDown() override { World::Reset(); }

    // Builds a store with just the references these tests need and starts it. Set the coin total
    // before calling, because the count begins from what the profile holds when the store opens.
    WS_MenuStore& OpenStore() {
        auto& s = GameObject::Create("MenuStore").AddComponent<WS_MenuStore>();
        s._Globals = ServiceTemplates::Globals();
        s.txtTotalCoins = &GameObject::Create("coins").AddComponent<RichTextLabel>();
        // A marker no count could produce: if it is still there, the counter has not written to
        // the label.
        s.txtTotalCoins->text = "scene";
        s.gobjBtnAdvertisement = &GameObject::Create("btnAdvertisement");
        // A frame of zero length starts the component without using up any of the counting time.
        World::RunFrame(0.0f);
        return s;
    }

    // As a fixture member the folder outlives TearDown, so the world is reset before the folder
    // object is destroyed.
    TemporaryFolder folder;
};

TEST_F(StoreAndHelpTest, TheStoreCountsUpInAThirdOfASecondWithItsAdvertisementHidden) {
    GLB_PlayerInfo::instance->TotalCoins = 1234;
    WS_MenuStore& store = OpenStore();
    EXPECT_FALSE(store.gobjBtnAdvertisement->activeSelf());
    std::vector<int> shown;
    for (int frame = 0; frame < 25; ++frame) {
        World::RunFrame(1.0f / 60.0f);
        shown.push_back(std::stoi(store.txtTotalCoins->text));
    }
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    // Index 5 is read after six frames, 0.1 s into the count. Index 20 is read after 21 frames, or
    // 0.35 s, just past the third of a second.
    EXPECT_LT(shown[5], 1234);
    EXPECT_EQ(shown[20], 1234) << "there after a third of a second";
    EXPECT_EQ(shown.back(), 1234);
}

TEST_F(StoreAndHelpTest, TheStoreCounterIdlesAtZeroAndCoversAnyDistanceInOneLongFrame) {
    GLB_PlayerInfo::instance->TotalCoins = 0;
    WS_MenuStore& empty = OpenStore();
    World::RunFrame(0.1f);
    EXPECT_EQ(empty.txtTotalCoins->text, "scene");

    // The second half needs a profile and store of its own, so the setup is repeated by hand, this
    // time without the audio service.
    World::Reset();
    DataFiles::SetFolder(folder.path);
    GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
    GLB_PlayerInfo::instance->TotalCoins = 987654;
    WS_MenuStore& rich = OpenStore();
    World::RunFrame(0.5f);  // counted as the longest frame step, a third of a second
    EXPECT_EQ(rich.txtTotalCoins->text, "987654");
}

TEST_F(StoreAndHelpTest, HelpPopsInClosesOnItsTriggerAndHidesAtTheEndOfThePopOut) {
    GameObject& overlay = GameObject::Create("Help");
    auto& anim = overlay.AddComponent<Animator>();
    AnimClip popIn{"PopIn", 0.25f, false, {{AnimProperty::Scale, {{0.0f, 0.6f}, {0.25f, 1.0f}}}}, {}};
    // The event sits at 0.2 s, the clip's full length, so the overlay is hidden only once it has
    // shrunk to nothing. The event's text must match the name bound below, or the handler is not
    // found.
    AnimClip popOut{"PopOut",
                    0.2f,
                    false,
                    {{AnimProperty::Scale, {{0.0f, 1.0f}, {0.2f, 0.0f}}}},
                    {{0.2f, "AS_Help.OnHelpAnimation_Complete"}}};
    anim.clips = {popIn, popOut};
    anim.defaultClip = "PopIn";
    anim.transitions["PopOut"] = "PopOut";
    auto& help = overlay.AddComponent<AS_Help>();
    help.animator = &anim;
    anim.BindHandler("AS_Help.OnHelpAnimation_Complete", [&help] { help.OnHelpAnimation_Complete(); });
    // The overlay starts hidden, so the first click has to activate it as well as start the
    // pop-in.
    overlay.SetActive(false);
    World::RunFrame(0.016f);

    AudioSource& effects = *GLB_AudioHandler::instance->_Audio;
    help.OnClick_Help();
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(anim.currentClip(), "PopIn");
    EXPECT_EQ(effects.voiceCount(), 1) << "the click";
    // Thirty frames make 0.48 s, well past the 0.25 s pop-in. The click's voice must also be gone
    // by the time the count is checked for zero.
    for (int i = 0; i < 30; ++i) World::RunFrame(0.016f);

    GLB_AudioHandler::instance->AudioEnabled = false;
    help.OnClick_HelpOut();
    EXPECT_EQ(effects.voiceCount(), 0) << "silent with the sound off";
    // Half of the 0.2 s pop-out: the closing event has not been reached yet.
    World::RunFrame(0.1f);
    EXPECT_TRUE(overlay.activeSelf()) << "still closing";
    EXPECT_EQ(anim.currentClip(), "PopOut");
    // The total is now 0.25 s, beyond the event at 0.2 s, so the handler has run and deactivated
    // the overlay.
    World::RunFrame(0.15f);
    EXPECT_FALSE(overlay.activeSelf());
    // And it opens again from the start.
    help.OnClick_Help();
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(anim.currentClip(), "PopIn");
}

}  // namespace
