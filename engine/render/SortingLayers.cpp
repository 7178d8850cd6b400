/*
 * Keeps one shared list of layer names in which a name's index is its draw order.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Layers() {
    // Built on first use, so Order works before Define is called.
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    std::vector<std::string> layers;
    for (auto& n : names)
        if (std::find(layers.begin(), layers.end(), n) == layers.end()) layers.push_back(std::move(n));
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
    // Replaces the contents of the same vector, so references into the old names become invalid.
    Layers() = std::move(layers);
}

int SortingLayers::Order(std::string_view name) {
    const auto& layers = Layers();
    int defaultOrder = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
        // Noted in passing to spare a second search: with Sky, Default, Front, an unknown name
        // gives 1.
        if (layers[i] == "Default") defaultOrder = static_cast<int>(i);
    }
    return defaultOrder;
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace engine
