#pragma once
// The game-play scene's two instruments. The radar rides with the main camera, centred on the
// rocket, and shows what its sweep meets in a round picture in the lower-left corner of the
// screen; the height gauge stands on the right edge of the screen.
namespace engine {
class Camera;
class Rigidbody2D;
class Transform;
}  // namespace engine
class GP_HeightIndicator;
class GP_Radar;

struct InstrumentParts {
    engine::Transform* radarPos = nullptr;  // the radar's anchor, which the controller moves
    GP_Radar* radar = nullptr;
    GP_HeightIndicator* heightIndicator = nullptr;
};

// The main camera must already stand where it follows the rocket from.
InstrumentParts BuildInstrumentsFor(engine::Camera* mainCamera, engine::Rigidbody2D* rocketBody);
