#pragma once
// Before the window opens: is every file the game ships where it reads them from? A missing or
// half-installed asset folder would otherwise show a blank window and a page of file errors.
#include <string>
#include <vector>

#include "engine/platform/AssetFolder.h"

// Every asset file the build ships, relative to the asset folder (sprites, sounds, the icon).
const std::vector<std::string>& ShippedAssetFiles();

// "" when the folder holds every file in `required` and each font resolves to a file; otherwise
// one message that names the folder (or the folders tried) and what is missing.
std::string AssetFolderProblem(const engine::AssetFolderSearch& search, const std::vector<std::string>& required,
                               const std::vector<std::string>& fontFiles);

// The check for the running program: its asset folder, the shipped files and the UI fonts.
std::string AssetFolderProblem();
