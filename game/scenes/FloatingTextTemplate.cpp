#include "game/scenes/FloatingTextTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"
#include "game/scenery/FloatingText.h"
#include "game/scenery/SpriteText.h"

namespace FloatingTextTemplate {

namespace {

// The creator places the template 2.55 units left of and 1.62 below the collected object; the
// label sits back on that spot, so the number appears where the coin was.
constexpr float kLabelX = 2.55f;
constexpr float kLabelY = 1.62f;
constexpr float kRise = 1.5f;

// A quick pop, a rise of one and a half units, then a fade well before the object goes.
engine::AnimClip RiseAndFade() {
    using engine::AnimProperty;
    engine::AnimClip clip;
    clip.name = "Rise";
    clip.length = 1.3f;
    clip.tracks = {
        {AnimProperty::Scale, {{0.0f, 0.6f}, {0.12f, 1.15f}, {0.25f, 1.0f}}},
        {AnimProperty::PositionY, {{0.0f, kLabelY}, {0.35f, kLabelY + 0.6f * kRise}, {1.3f, kLabelY + kRise}}},
        {AnimProperty::Alpha, {{0.0f, 1.0f}, {0.7f, 1.0f}, {1.3f, 0.0f}}},
    };
    return clip;
}

}  // namespace

engine::ObjectTemplate FloatingTextPrefab() {
    return {"FloatingText", [](engine::GameObject& root) {
                root.AddComponent<FloatingText>();

                engine::GameObject& label = engine::GameObject::Create("Label", &root.transform());
                label.transform().SetLocalPosition({kLabelX, kLabelY, 0.0f});
                auto& coin = label.AddComponent<engine::SpriteRenderer>();
                coin.sprite = {"coin_plus.svg", {0.56f, 0.56f}, {0.5f, 0.5f}};
                label.AddComponent<engine::RichTextLabel>();
                label.AddComponent<SpriteText>().prefix = "+";
                auto& animator = label.AddComponent<engine::Animator>();
                animator.clips = {RiseAndFade()};
                animator.defaultClip = "Rise";
            }};
}

}  // namespace FloatingTextTemplate
