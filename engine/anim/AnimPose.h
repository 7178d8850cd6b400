#pragma once
// Samples a clip's tracks at a time and writes the values onto an object: the transform for scale,
// position and rotation, and the tint of every sprite, image and text of the object and its
// descendants for alpha and colour (so a whole panel fades together).
#include "engine/anim/Animator.h"

namespace engine {

class GameObject;

class AnimPose {
public:
    // Linear between keys (in time order), the first value before the first key and the last
    // value after the last one. A track without keys gives 0.
    static float Evaluate(const AnimTrack& track, float time);
    static void Apply(GameObject& target, const AnimClip& clip, float time);
};

}  // namespace engine
