#pragma once
// Scene 1: the upgrade shop, its ten rows, the coin counter and the ways out.
void SetupUpgradeMenuScene();
