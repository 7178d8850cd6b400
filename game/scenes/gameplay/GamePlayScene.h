#pragma once
// Scene 4: one flight. The camera, the rocket on its launch ground, the controller with the
// flight's figures, the read-out of the flight, and the sky around it.
void SetupGamePlayScene();
