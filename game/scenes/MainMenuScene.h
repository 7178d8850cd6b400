#pragma once
// Scene 0: the title, the start button and the way to the other menus.
void SetupMainMenuScene();
