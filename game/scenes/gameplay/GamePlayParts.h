#pragma once
// The game-play scene is built by one builder per area, in the order SetupGamePlayScene calls
// them. They share this record of what is already built: each fills in what a later one needs.
namespace engine {
class Camera;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine
class AS_SceneChanger;
class GP_HeightIndicator;
class GP_UIControl;
class RocketMovement;

struct GamePlayParts {
    // Every scene's fade overlay, with the scene changer that the ways out of a flight use.
    AS_SceneChanger* sceneChanger = nullptr;

    // The flight's core (FlightCoreBuild.cpp).
    engine::Camera* camera = nullptr;  // the main camera, following the rocket
    engine::GameObject* rocket = nullptr;
    RocketMovement* rocketMovement = nullptr;
    engine::Rigidbody2D* rocketBody = nullptr;

    // The instruments (InstrumentsBuild.cpp).
    engine::Transform* radarPos = nullptr;          // where the radar sits; the controller moves it out of view
    engine::GameObject* radarPicture = nullptr;     // the camera of its corner picture; hidden with the HUD
    GP_HeightIndicator* heightIndicator = nullptr;  // takes the stored record from the flight's figures

    // The flight interface (FlightInterfaceBuild.cpp).
    GP_UIControl* flightUi = nullptr;  // the display the controller reports to
};

// The camera first: it takes its offset from the rocket's scene place, so after a lower restart
// start it moves down with the rocket.
void BuildFlightCamera(GamePlayParts& parts);
// The ground and what stands behind the flight: backdrops, stars, planets, ground tiles.
void BuildScenery(GamePlayParts& parts);
// The rocket on its launch ground, and the ground's sensor that ends a falling flight.
void BuildRocket(GamePlayParts& parts);
// The radar on the rocket with its corner picture, and the height gauge.
void BuildInstruments(GamePlayParts& parts);
// The canvas with the in-flight display and the panels of the flight's end.
void BuildFlightInterface(GamePlayParts& parts);
// The controller with the flight's figures, wired to everything built before it.
void BuildController(GamePlayParts& parts);
// The pool, the spawners with their templates, the play-field boundary.
void BuildSky(GamePlayParts& parts);
// The recorder of the flight (after the rocket and the controller).
void BuildFlightTrack(GamePlayParts& parts);
// The best flight's ghost, unless it is switched off or this flight is a replay.
void BuildGhost();
// In a replay: the veil over the flight's buttons and the way out (last, so it is on top).
void BuildReplayOverlay(GamePlayParts& parts);
