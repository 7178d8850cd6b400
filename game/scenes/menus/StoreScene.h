#pragma once
// Scene 2: the coin store's front, with the coins as its centrepiece.
void SetupStoreScene();
