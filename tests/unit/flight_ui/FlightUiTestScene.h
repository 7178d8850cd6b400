/*
 * Builds a small live scene in memory and steps it frame by frame. Constructing FlightUi clears
 * the process-wide world, clock, ads layer and pause flag, points the data files at a temporary
 * folder, then creates the objects and connects their fields by hand. Tests advance the scene with
 * Frame, Frames or Seconds and look at the panels through the Shown methods. AddFlight is an
 * optional second step that adds a controller and a rocket. The destructor clears the same shared
 * state, so two FlightUi objects must not be alive at once.
 */
#pragma once
// The flight interface's pieces wired as the game-play scene wires them, without the sky: the
// display, the tally panel with its offer, the pause panel and the two bars, plus the profile
// and the ad service in a fresh data folder.
#include <string>

#include "engine/app/AdsMobileAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "game/ads/GLB_AdManager.h"
#include "game/flight/RocketMovement.h"
#include "game/flight/WS_GamePlay.h"
#include "game/flight_ui/GP_PanelMenu.h"
#include "game/flight_ui/GP_PauseMenu.h"
#include "game/flight_ui/GP_UIControl.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/TemporaryFolder.h"

namespace flightuitest {

inline constexpr float kFrame = 1.0f / 60.0f;

// One frame as the application runs it: the ads layer answers first, then the world.
inline void Frame(float dt = kFrame) {
    // The ads layer gets the raw step, whatever the game's time scale is. An answer it delivers
    // here is already there for the components that run in the same frame.
    engine::MobileAds::Pump(dt);
    engine::World::RunFrame(dt);
}
inline void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}
// Adding 0.5 before the cut to int rounds to the nearest frame: 1.75 s gives 105.5 and so 105
// frames, 0.995 s gives 60.2 and so 60.
inline void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

inline engine::Text& AddText(const std::string& name, engine::GameObject& parent) {
    return engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::Text>();
}

struct FlightUi {
    // Declared first, so the path exists before the constructor body uses it, and the folder goes
    // away only after the destructor body has let go of it.
    TemporaryFolder folder;
    // These pointers own nothing: the destructor deletes none of them and leaves the objects to
    // World::Reset.
    GLB_PlayerInfo* player = nullptr;
    GLB_AdManager* ads = nullptr;
    GP_UIControl* display = nullptr;
    GP_PanelMenu* tally = nullptr;
    GP_PauseMenu* pause = nullptr;
    engine::GameObject* flightHud = nullptr;

    FlightUi() {
        engine::World::Reset();
        engine::Time::Reset();
        engine::MobileAds::Reset();
        // The flag is static and belongs to no object, so a test that ends while paused would hand
        // it on to the next one.
        GP_PauseMenu::GameIsPaused = false;
        // Set before the profile is created, so that whatever it reads or writes stays in the
        // temporary folder.
        engine::DataFiles::SetFolder(folder.path);
        player = engine::World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
        ads = &engine::GameObject::Create("_AdManager").AddComponent<GLB_AdManager>();

        engine::GameObject& hud = engine::GameObject::Create("HUD");
        display = &hud.AddComponent<GP_UIControl>();
        display->txtHeight =
            &engine::GameObject::Create("txtHeight", &hud.transform()).AddComponent<engine::RichTextLabel>();
        display->currentHealth =
            &engine::GameObject::Create("currentHealth", &hud.transform()).AddComponent<engine::Image>();
        display->currentFuel =
            &engine::GameObject::Create("currentFuel", &hud.transform()).AddComponent<engine::Image>();
        flightHud = &engine::GameObject::Create("FlightHud", &hud.transform());
        display->gobjFlightHud = flightHud;

        engine::GameObject& end = engine::GameObject::Create("pnlEndGame", &hud.transform());
        tally = &end.AddComponent<GP_PanelMenu>();
        tally->txtEG_Height = &AddText("txtEG_Height", end);
        tally->txtEG_Coins = &AddText("txtEG_Coins", end);
        tally->txtEG_EnemiesDestroyed = &AddText("txtEG_EnemiesDestroyed", end);
        tally->txtEG_DmgTaken = &AddText("txtEG_DmgTaken", end);
        tally->txtEG_DmgRepaired = &AddText("txtEG_DmgRepaired", end);
        tally->txtEG_CollectedBonuses = &AddText("txtEG_CollectedBonuses", end);
        // The offer and the thanks are children of the end panel, so neither can be active in the
        // hierarchy while that panel is hidden.
        engine::GameObject& offer = engine::GameObject::Create("pnlAdvertisement", &end.transform());
        display->pnlEndGame = &end;
        display->csEndGame = tally;
        display->pnlAdvertisement = &offer;
        display->txtAdvertisement = &AddText("txtAdvertisement", offer);
        display->gobjAdThanks = &engine::GameObject::Create("gobjAdThanks", &end.transform());
        display->txtAdThanks = &AddText("txtAdThanks", *display->gobjAdThanks);

        engine::GameObject& paused = engine::GameObject::Create("pnlPause", &hud.transform());
        pause = &paused.AddComponent<GP_PauseMenu>();
        pause->txtPG_Height = &AddText("txtPG_Height", paused);
        pause->txtPG_Coins = &AddText("txtPG_Coins", paused);
        display->csPauseGame = pause;
        // Runs the components' first frame, which is why every reference is assigned above. The
        // pause panel hides itself in it.
        Frame();
    }
    ~FlightUi() {
        engine::World::Reset();
        engine::Time::Reset();
        engine::MobileAds::Reset();
        GP_PauseMenu::GameIsPaused = false;
        engine::DataFiles::SetFolder("");
    }
    // A copy would share the raw pointers, and its destructor would reset the world under the
    // original.
    FlightUi(const FlightUi&) = delete;
    FlightUi& operator=(const FlightUi&) = delete;

    // A controller and its rocket, standing on the ground until the countdown ends.
    WS_GamePlay* gamePlay = nullptr;
    RocketMovement* rocket = nullptr;
    void AddFlight() {
        engine::GameObject& rocketObj = engine::GameObject::Create("Rocket");
        auto& body = rocketObj.AddComponent<engine::Rigidbody2D>();
        body.bodyType = engine::BodyType::Dynamic;
        // The body is dynamic and this scene has no ground under it; with a zero scale gravity
        // does not pull it down.
        body.SetGravityScale(0.0f);
        rocket = &rocketObj.AddComponent<RocketMovement>();
        gamePlay = &engine::GameObject::Create("GamePlay").AddComponent<WS_GamePlay>();
        // Controller and rocket refer to each other, so both links are made before the frame below
        // first runs them.
        gamePlay->cs_Rocket = rocket;
        rocket->_GamePlay = gamePlay;
        Frame();
    }

    // These ask about the whole chain of parents: an offer switched on under a hidden end panel
    // counts as not shown.
    bool EndPanelShown() const { return display->pnlEndGame->activeInHierarchy(); }
    bool OfferShown() const { return display->pnlAdvertisement->activeInHierarchy(); }
    bool ThanksShown() const { return display->gobjAdThanks->activeInHierarchy(); }
};

}  // namespace flightuitest
