#pragma once
// Stand-in scenes for the menus to come: a title, and buttons that lead on to other scenes.
#include <string>
#include <vector>

#include "game/core/Palette.h"

struct PlaceholderScene {
    struct Exit {
        int scene;
        std::string label;
    };
    std::string title;
    std::vector<Exit> exits;  // top to bottom; the first is the primary one
};

void SetupPlaceholderScene(const PlaceholderScene& scene);
