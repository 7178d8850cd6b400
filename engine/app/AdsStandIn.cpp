#include "engine/app/AdsStandIn.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/AdsMobileAds.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextRenderer.h"

namespace engine {

// A rewarded video covers everything while it plays, the UI included.
[[maybe_unused]] const bool kDrawnOverEverything = (RenderSystem::AddOverlay({1, &AdsStandIn::Render, nullptr}), true);

namespace {

// Fonts live only while a video shows, and are never closed after the font library has gone.
struct FontSlot {
    int size = 0;
    TTF_Font* font = nullptr;
};
FontSlot g_bigFont;
FontSlot g_smallFont;

TTF_Font* FontOfSize(FontSlot& slot, int size) {
    if (TTF_WasInit() == 0) return nullptr;
    size = std::max(size, 6);
    if (slot.font && slot.size == size) return slot.font;
    if (slot.font) TTF_CloseFont(slot.font);
    slot.font = TTF_OpenFont(TextRenderer::FontPath(true).c_str(), size);
    slot.size = size;
    return slot.font;
}

void CloseFonts() {
    for (FontSlot* slot : {&g_bigFont, &g_smallFont}) {
        if (slot->font && TTF_WasInit() != 0) TTF_CloseFont(slot->font);
        *slot = {};
    }
}

// Leaves the renderer as the frame's other drawing set it up.
class RendererState {
public:
    explicit RendererState(SDL_Renderer* r) : r_(r) {
        SDL_RenderGetScale(r_, &scaleX_, &scaleY_);
        SDL_RenderGetViewport(r_, &viewport_);
        clipOn_ = SDL_RenderIsClipEnabled(r_) == SDL_TRUE;
        SDL_RenderGetClipRect(r_, &clip_);
        SDL_GetRenderDrawColor(r_, &cr_, &cg_, &cb_, &ca_);
        SDL_GetRenderDrawBlendMode(r_, &blend_);
    }
    ~RendererState() {
        SDL_RenderSetScale(r_, scaleX_, scaleY_);
        SDL_RenderSetViewport(r_, &viewport_);
        SDL_RenderSetClipRect(r_, clipOn_ ? &clip_ : nullptr);
        SDL_SetRenderDrawColor(r_, cr_, cg_, cb_, ca_);
        SDL_SetRenderDrawBlendMode(r_, blend_);
    }
    RendererState(const RendererState&) = delete;
    RendererState& operator=(const RendererState&) = delete;

private:
    SDL_Renderer* r_;
    float scaleX_ = 1, scaleY_ = 1;
    SDL_Rect viewport_{};
    bool clipOn_ = false;
    SDL_Rect clip_{};
    Uint8 cr_ = 0, cg_ = 0, cb_ = 0, ca_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

// Hue in [0, 1) to a soft, saturated colour.
SDL_Color Hue(float h) {
    float r = std::fabs(h * 6.0f - 3.0f) - 1.0f;
    float g = 2.0f - std::fabs(h * 6.0f - 2.0f);
    float b = 2.0f - std::fabs(h * 6.0f - 4.0f);
    auto channel = [](float v) { return static_cast<Uint8>(60.0f + 170.0f * std::clamp(v, 0.0f, 1.0f)); };
    return {channel(r), channel(g), channel(b), 255};
}

// 0 -> 1 -> 0 over each period.
float Bounce(float t, float period) {
    float u = std::fmod(t / period, 1.0f);
    return u < 0.5f ? u * 2.0f : 2.0f - u * 2.0f;
}

void DrawText(SDL_Renderer* r, TTF_Font* font, const std::string& text, int centreX, int centreY, SDL_Color c) {
    if (!font || text.empty()) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!s) return;
    if (SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s)) {
        SDL_Rect dst{centreX - s->w / 2, centreY - s->h / 2, s->w, s->h};
        SDL_RenderCopy(r, tex, nullptr, &dst);
        SDL_DestroyTexture(tex);
    }
    SDL_FreeSurface(s);
}

// The game view in drawable pixels, or the whole output when the view is not known yet.
PixelRect ViewIn(int outW, int outH) {
    PixelRect view = Screen::view();
    if (view.w <= 0 || view.h <= 0 || view.x + view.w > outW || view.y + view.h > outH) view = {0, 0, outW, outH};
    return view;
}

// The close button in the view's top-right corner, in drawable pixels: big enough for a thumb.
SDL_Rect CloseButton(const PixelRect& view) {
    const int size = std::max(view.h / 14, 24);
    const int margin = size / 3;
    return {view.x + view.w - size - margin, view.y + margin, size, size};
}

// A press that went down on the close button this frame. Pointer positions are view pixels
// with the origin at the view's bottom-left corner.
bool CloseButtonPressed() {
    if (!Input::pointerPressedThisFrame()) return false;
    const PixelRect& d = Screen::drawable();
    PixelRect view = ViewIn(d.w, d.h);
    Vector2 p = Input::pointerPosition();
    SDL_Point at{view.x + static_cast<int>(p.x), view.y + view.h - static_cast<int>(p.y)};
    SDL_Rect box = CloseButton(view);
    return SDL_PointInRect(&at, &box) == SDL_TRUE;
}

void DrawCloseButton(SDL_Renderer* r, const SDL_Rect& box) {
    SDL_SetRenderDrawColor(r, 0x1D, 0x35, 0x57, 230);
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    // A thick cross: the two diagonals drawn a few pixels wide.
    const int inset = box.w / 4;
    const int x0 = box.x + inset, y0 = box.y + inset, x1 = box.x + box.w - inset, y1 = box.y + box.h - inset;
    const int half = std::max(box.w / 20, 1);
    for (int o = -half; o <= half; ++o) {
        SDL_RenderDrawLine(r, x0 + o, y0, x1 + o, y1);
        SDL_RenderDrawLine(r, x1 + o, y0, x0 + o, y1);
    }
}

}  // namespace

void AdsStandIn::Begin(const std::shared_ptr<AdState>& ad, float length) {
    if (!ad_) {
        gameTimeScale_ = Time::timeScale;
        Time::timeScale = 0.0f;
    }
    ad_ = ad;
    elapsed_ = 0.0f;
    length_ = length;
}

float AdsStandIn::secondsLeft() { return ad_ ? std::max(length_ - elapsed_, 0.0f) : 0.0f; }

void AdsStandIn::Advance(float dt) {
    if (!ad_) return;
    // The game underneath sees no pointer and no keys while the video is up, nor in the frame
    // it closes in.
    bool closeEarly = Input::GetKeyDown(Key::Escape) || CloseButtonPressed();
    Input::Reset();
    if (!ad_->owner) {
        End();  // the ad object is gone: nobody to tell
        return;
    }
    elapsed_ += dt;
    std::shared_ptr<AdState> ad = ad_;
    if (ad->closeEarly && elapsed_ >= length_ * 0.5f) closeEarly = true;
    if (elapsed_ >= length_) {
        MobileAds::Post(ad, AdEvent::EarnedReward);
        MobileAds::Post(ad, AdEvent::Closed);
        End();
    } else if (closeEarly) {
        MobileAds::Post(ad, AdEvent::Closed);
        End();
    }
}

void AdsStandIn::End() {
    if (ad_) Time::timeScale = gameTimeScale_;
    ad_.reset();
    elapsed_ = 0.0f;
    length_ = 0.0f;
    CloseFonts();
}

void AdsStandIn::Cancel() {
    if (ad_) ad_->showing = false;
    End();
}

void AdsStandIn::Render(SDL_Renderer* r) {
    if (!ad_ || !r) return;
    RendererState saved(r);
    SDL_RenderSetScale(r, 1.0f, 1.0f);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(r, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return;
    SDL_SetRenderDrawColor(r, 8, 10, 18, 240);
    SDL_RenderFillRect(r, nullptr);

    // The "video" sits in the game view, a 16:9 picture across it.
    PixelRect view = ViewIn(outW, outH);
    const int vw = view.w * 9 / 10;
    const int vh = vw * 9 / 16;
    const int vx = view.x + (view.w - vw) / 2;
    const int vy = view.y + view.h / 2 - vh / 2;

    constexpr int kBands = 48;
    for (int i = 0; i < kBands; ++i) {
        float hue = std::fmod(static_cast<float>(i) / kBands + elapsed_ * 0.15f, 1.0f);
        SDL_Color c = Hue(hue);
        int x0 = vx + vw * i / kBands;
        int x1 = vx + vw * (i + 1) / kBands;
        SDL_Rect band{x0, vy, x1 - x0, vh};
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(r, &band);
    }
    const int box = std::max(vh / 4, 2);
    SDL_Rect mover{vx + static_cast<int>(Bounce(elapsed_, 2.4f) * static_cast<float>(vw - box)),
                   vy + static_cast<int>(Bounce(elapsed_, 1.7f) * static_cast<float>(vh - box)), box, box};
    SDL_SetRenderDrawColor(r, 255, 255, 255, 200);
    SDL_RenderFillRect(r, &mover);

    const int barH = std::max(view.h / 120, 4);
    const float progress = length_ > 0.0f ? std::clamp(elapsed_ / length_, 0.0f, 1.0f) : 1.0f;
    SDL_Rect track{vx, vy + vh + barH, vw, barH};
    SDL_Rect bar{vx, track.y, static_cast<int>(static_cast<float>(vw) * progress), barH};
    SDL_SetRenderDrawColor(r, 255, 255, 255, 60);
    SDL_RenderFillRect(r, &track);
    SDL_SetRenderDrawColor(r, 0xF4, 0xA2, 0x61, 255);
    SDL_RenderFillRect(r, &bar);

    // The countdown on a dark plate, readable over any colour of the picture.
    const int cx = vx + vw / 2;
    const int cy = vy + vh / 2;
    const int plate = vh / 2;
    SDL_Rect back{cx - plate / 2, cy - plate / 2, plate, plate};
    SDL_SetRenderDrawColor(r, 0x1D, 0x35, 0x57, 220);
    SDL_RenderFillRect(r, &back);
    const SDL_Color white{255, 255, 255, 255};
    const int seconds = static_cast<int>(std::ceil(secondsLeft()));
    DrawText(r, FontOfSize(g_bigFont, plate * 2 / 3), std::to_string(seconds), cx, cy, white);

    TTF_Font* small = FontOfSize(g_smallFont, view.h / 40);
    std::string title = ad_->testRequest ? "Rewarded video (test ad)" : "Rewarded video";
    DrawText(r, small, title, cx, vy - view.h / 30, white);
    DrawText(r, small, "Closing it early gives no reward", cx, track.y + barH + view.h / 30,
             SDL_Color{200, 205, 215, 255});
    DrawCloseButton(r, CloseButton(view));
}

}  // namespace engine
