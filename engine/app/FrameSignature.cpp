/*
 * Folds the drawable state into one 64-bit number by feeding it, value by value, through a running
 * hash. Compute walks the view first, then each camera with its sprite draw list, then the focus
 * ring and the UI nodes. The order of the walk is part of the result, so the same items in another
 * order normally give another number. Object addresses are hashed too, so results are comparable
 * only within one run of the program.
 */
#include "engine/app/FrameSignature.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// FNV-1a over raw bytes: fast, and any change of a drawn value changes it.
class Hasher {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ULL;
        }
    }
    // Hashes the object's own bytes, so pass scalars or pointers: a struct could bring in padding,
    // and a std::string its internal pointer instead of its text.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Str(const std::string& s) {
        // The length goes in first to keep neighbouring strings apart: "ab" then "c" would
        // otherwise feed the same bytes as "a" then "bc".
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Col(const Color& c) {
        Value(c.r);
        Value(c.g);
        Value(c.b);
        Value(c.a);
    }
    std::uint64_t result() const { return h_; }

private:
    // A non-zero start makes leading zero bytes count; from 0, xor and multiply would stay at 0.
    std::uint64_t h_ = 1469598103934665603ULL;
};

}  // namespace

std::uint64_t FrameSignature::Compute() {
    Hasher h;
    PixelRect view = Screen::view();
    h.Value(view.x);
    h.Value(view.y);
    h.Value(view.w);
    h.Value(view.h);
    // Static so that the storage can be reused between frames, which also means two threads must
    // not run Compute at once.
    static std::vector<Camera*> cameras;
    Camera::DrawOrder(cameras);
    for (const Camera* camera : cameras) {
        h.Value(camera);
        h.Value(camera->rect.x);
        h.Value(camera->rect.y);
        h.Value(camera->rect.width);
        h.Value(camera->rect.height);
        h.Value(camera->clearWithBackground);
        h.Col(camera->backgroundColor);
        for (const SpriteDraw& d : RenderSystem::CollectDrawList(*camera)) {
            h.Value(d.renderer);
            h.Str(d.renderer->sprite.file);
            h.Value(d.x);
            h.Value(d.y);
            h.Value(d.w);
            h.Value(d.h);
            h.Value(d.angle);
            h.Value(d.mirrored);
            h.Col(d.color);
        }
    }

    h.Value(UiNavigation::Signature());  // the focus ring
    static std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    for (const UiNode& node : nodes) {
        h.Value(node.object);
        h.Value(node.rect.x);
        h.Value(node.rect.y);
        h.Value(node.rect.width);
        h.Value(node.rect.height);
        h.Value(node.scale.x);
        h.Value(node.scale.y);
        // A missing or disabled component adds nothing.
        if (const Image* img = node.object->GetComponent<Image>(); img && img->enabled()) {
            h.Str(img->sprite.file);
            h.Col(img->color);
            h.Value(img->fillMethod);
            h.Value(img->fillAmount);
        }
        if (const Text* text = node.object->GetComponent<Text>(); text && text->enabled()) {
            h.Str(text->text);
            h.Value(text->fontSize);
            h.Col(text->color);
            h.Value(text->alignment);
            h.Value(text->bold);
            h.Value(text->outline);
            // Only a RichTextLabel has a shadow, hence the cast.
            if (const auto* label = dynamic_cast<const RichTextLabel*>(text)) h.Value(label->shadow);
        }
        if (const Button* button = node.object->GetComponent<Button>(); button && button->enabled())
            h.Col(button->CurrentTint());
    }
    return h.result();
}

}  // namespace engine
