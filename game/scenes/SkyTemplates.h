#pragma once
// Templates of everything the sky spawns: enemies, clouds, black holes, bonuses, and the
// short-lived dust puff. Each builds its sprite, a sensor collider fitted to the drawing, a
// weightless interpolated body, its tag, its sound and its behaviour.
#include <string>

#include "engine/core/ObjectTemplate.h"

namespace SkyTemplates {

// Enemies. Indices pick the drawing: birds 0..1, balloons 0..2, blimps 0..1, airplanes 0..1
// (green, blue), satellites 0..1, asteroids big 0..1 and small 0..1, aliens 0..8.
engine::ObjectTemplate Bird(int index);
engine::ObjectTemplate HotAirBalloon(int index);
engine::ObjectTemplate Blimp(int index);
engine::ObjectTemplate Airplane(int index);
engine::ObjectTemplate Satellite(int index);
engine::ObjectTemplate AsteroidBig(int index);
engine::ObjectTemplate AsteroidSmall(int index);
engine::ObjectTemplate Alien(int index);

// Clouds 0..6 (white) and 0..2 (storm), black holes 0..2.
engine::ObjectTemplate WhiteCloud(int index);
engine::ObjectTemplate BlackCloud(int index);
engine::ObjectTemplate BlackHole(int index);

// Bonuses. The coin shows `floatingText` (the floating coin number) where it is collected;
// an empty template shows nothing.
engine::ObjectTemplate FuelBonus();
engine::ObjectTemplate RepairBonus();
engine::ObjectTemplate CoinBonus(engine::ObjectTemplate floatingText = {});

// The enemy, cloud or black hole of that name ("Enemy_Bird1", "Cloud3", "BlackHole2"); an
// unknown name gives an empty template.
engine::ObjectTemplate Named(const std::string& name);

// The puff left where an enemy was struck; it removes itself.
engine::ObjectTemplate DustCloud();

}  // namespace SkyTemplates
