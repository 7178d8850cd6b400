#pragma once
// The game-play scene's scenery, back to front: the two sky backdrops, the star tiles, the
// planets and the two ground tiles, with the GP_Backgrounds that keeps them endless. The main
// camera gets the parallax its far planets need and stops drawing the radar's layer.
namespace engine {
class Camera;
}
class GP_Backgrounds;

GP_Backgrounds& BuildSceneryLayers(engine::Camera* mainCamera);
