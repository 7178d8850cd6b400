#pragma once
// A fingerprint of everything a frame would draw: the view, every camera's rect and background
// with the sprites of its draw list, the focus ring, and every visible UI element with its text,
// colours and tint. Two frames with the same fingerprint draw the same pixels, so the window
// skips drawing and presenting the second one; an idle menu then costs next to nothing.
#include <cstdint>

namespace engine {

class FrameSignature {
public:
    static std::uint64_t Compute();
};

}  // namespace engine
