#pragma once
// Named sorting layers, drawn in the order they are defined (later ones on top).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // The game defines its layers once at start-up; "Default" always exists (first unless listed).
    static void Define(std::vector<std::string> names);
    // Position of the layer in draw order; unknown names draw with "Default".
    static int Order(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
