#pragma once
// Scene 3: the records and the six goal ladders with their rewards.
void SetupRecordsMenuScene();
