#pragma once
// What the menus' buttons do alike: sound the click, and fade to another scene.
class AS_SceneChanger;

namespace MenuActions {

// The button click, when there is an audio service to sound it.
void Click();
// Fades to the scene through the scene's changer; nothing without one.
void FadeTo(AS_SceneChanger* changer, int scene);

}  // namespace MenuActions
