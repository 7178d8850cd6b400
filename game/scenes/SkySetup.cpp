#include "game/scenes/SkySetup.h"

// The sky is empty until its objects are built.
void SetupSky(const SkySetupRefs&) {}
