#pragma once
// What both the game and the scripted driver do once the platform is up: the engine services
// the game needs, its scenes, and scene 0.
void StartGame();
void StopGame();
