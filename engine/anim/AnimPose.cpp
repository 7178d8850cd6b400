/*
 * Turns a clip and a time into one set of sampled values, then writes them to the target object.
 * Apply first collects a value for each property that has a track with keys, and only then touches
 * the object, so a property the clip doesn't animate keeps what it had. Transform values go to the
 * target alone, while colour and alpha run down through its descendants. Nothing is remembered
 * between calls.
 */
#include "engine/anim/AnimPose.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// RotationZ has to stay the last enumerator: a property added after it would fail the range check
// in Apply and be skipped.
constexpr int kPropertyCount = static_cast<int>(AnimProperty::RotationZ) + 1;

// The flags are kept apart from the values because 0 is a real sample, such as alpha 0 at the end
// of a fade.
struct Sampled {
    bool has[kPropertyCount] = {};
    float value[kPropertyCount] = {};
    bool Has(AnimProperty p) const { return has[static_cast<int>(p)]; }
    float Get(AnimProperty p) const { return value[static_cast<int>(p)]; }
};

// Values replace the channel rather than multiply it: a child at alpha 0.5 ends at 1 when the
// track reaches 1.
void Tint(Color& c, const Sampled& s) {
    if (s.Has(AnimProperty::Alpha)) c.a = s.Get(AnimProperty::Alpha);
    if (s.Has(AnimProperty::ColorR)) c.r = s.Get(AnimProperty::ColorR);
    if (s.Has(AnimProperty::ColorG)) c.g = s.Get(AnimProperty::ColorG);
    if (s.Has(AnimProperty::ColorB)) c.b = s.Get(AnimProperty::ColorB);
}

// Inactive children are tinted too, so they match the panel when they are shown later.
void TintHierarchy(GameObject& obj, const Sampled& s) {
    for (auto& comp : obj.components()) {
        if (comp->lifecycle().destroyed) continue;
        Component* c = comp.get();
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c))
            Tint(sr->color, s);
        else if (auto* img = dynamic_cast<Image*>(c))
            Tint(img->color, s);
        else if (auto* txt = dynamic_cast<Text*>(c))
            Tint(txt->color, s);
    }
    for (Transform* child : obj.transform().children()) TintHierarchy(child->gameObject(), s);
}

}  // namespace

float AnimPose::Evaluate(const AnimTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Keys (1 s, 0) and (3 s, 10) at 1.5 s give u = 0.25 and the value 2.5. Two inner keys at the
    // same time make a jump, the later one holding from that moment.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float u = (time - a.time) / (b.time - a.time);  // b.time > time >= a.time, so no zero span
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

void AnimPose::Apply(GameObject& target, const AnimClip& clip, float time) {
    Sampled s;
    for (const AnimTrack& track : clip.tracks) {
        // Evaluate's 0 for an empty track must not be written, or an empty alpha track would hide
        // the object.
        if (track.keys.empty()) continue;
        int p = static_cast<int>(track.property);
        if (p < 0 || p >= kPropertyCount) continue;
        s.has[p] = true;
        s.value[p] = Evaluate(track, time);  // a later track of the same property wins
    }

    Transform& t = target.transform();
    if (s.Has(AnimProperty::Scale)) {
        // Read back first so that z keeps its scale.
        Vector3 scale = t.localScale();
        scale.x = scale.y = s.Get(AnimProperty::Scale);
        t.SetLocalScale(scale);
    }
    if (s.Has(AnimProperty::PositionX) || s.Has(AnimProperty::PositionY)) {
        // UI elements move by their anchored position; their transform position is laid out.
        if (auto* rect = target.GetComponent<RectTransform>()) {
            if (s.Has(AnimProperty::PositionX)) rect->anchoredPosition.x = s.Get(AnimProperty::PositionX);
            if (s.Has(AnimProperty::PositionY)) rect->anchoredPosition.y = s.Get(AnimProperty::PositionY);
        } else {
            Vector3 pos = t.localPosition();
            if (s.Has(AnimProperty::PositionX)) pos.x = s.Get(AnimProperty::PositionX);
            if (s.Has(AnimProperty::PositionY)) pos.y = s.Get(AnimProperty::PositionY);
            t.SetLocalPosition(pos);
        }
    }
    if (s.Has(AnimProperty::RotationZ)) {
        // Keeps a mirroring turn about y.
        Vector3 e = t.localEulerAngles();
        t.SetLocalEulerAngles({e.x, e.y, s.Get(AnimProperty::RotationZ)});
    }
    if (s.Has(AnimProperty::Alpha) || s.Has(AnimProperty::ColorR) || s.Has(AnimProperty::ColorG) ||
        s.Has(AnimProperty::ColorB))
        TintHierarchy(target, s);
}

}  // namespace engine
