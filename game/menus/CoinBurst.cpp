/*
 * Flies a handful of coin images between two interface elements and makes the counter swell when
 * the first one lands. Earned and Spent differ only in which end the counter takes; both use
 * Burst, which fills one Flight for each coin, and Update then moves them. Coins and flights are
 * matched by index, so the two lists must keep the same length and order.
 */
#include "game/menus/CoinBurst.h"

#include <algorithm>

#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/audio/GLB_AudioHandler.h"

void CoinBurst::Start() {
    // The resting scale is kept because the swell multiplies it; scaling the current value would
    // compound from frame to frame.
    if (counter) counterScale_ = counter->transform().localScale();
    flights_.assign(coins.size(), Flight{});
    for (engine::RectTransform* c : coins)
        if (c) c->gameObject().SetActive(false);
}

engine::Vector2 CoinBurst::Centre(const engine::GameObject& obj) const {
    // Both in this element's own frame, whose rectangle is the whole canvas.
    const engine::UiRect r = engine::UiFrame::Of(obj).CanvasRect();
    const engine::UiRect self = engine::UiFrame::Of(gameObject()).CanvasRect();
    return {r.x + r.width * 0.5f - self.x, r.y + r.height * 0.5f - self.y};
}

void CoinBurst::Burst(const engine::GameObject& from, const engine::GameObject& to) {
    if (flights_.size() != coins.size()) flights_.assign(coins.size(), Flight{});
    const engine::Vector2 a = Centre(from), b = Centre(to);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (!coins[i]) continue;
        // A little spread at the start, so they leave as a handful rather than a line.
        const float spread = (static_cast<float>(i % 3) - 1.0f) * 24.0f;
        // Coin 0 has a spread of -24 and starts at (a.x - 24, a.y + 12); coin 4 has none and
        // leaves from the centre after four staggers. A new burst overwrites flights still under
        // way.
        flights_[i] = {{a.x + spread, a.y - spread * 0.5f}, b, 0.0f, stagger * static_cast<float>(i), false};
        coins[i]->anchoredPosition = flights_[i].from;
        coins[i]->gameObject().SetActive(false);
    }
}

void CoinBurst::Earned(const engine::GameObject& from) {
    if (counter) Burst(from, *counter);
}

void CoinBurst::Spent(const engine::GameObject& to) {
    if (counter) Burst(*counter, to);
}

void CoinBurst::Pop() {
    popLeft_ = popSeconds;
    ++pops_;
    if (GLB_AudioHandler* audio = GLB_AudioHandler::instance) audio->PlayAudio(audio->Bonus_Coin);
}

void CoinBurst::Update() {
    const float dt = engine::Time::deltaTime;
    bool firstLanding = false;
    for (size_t i = 0; i < flights_.size() && i < coins.size(); ++i) {
        Flight& f = flights_[i];
        if (f.landed || !coins[i]) continue;
        f.t += dt;
        const float u = (f.t - f.delay) / flightSeconds;
        // Still waiting out its delay, and hidden since Burst.
        if (u < 0.0f) continue;
        if (u >= 1.0f) {
            f.landed = true;
            coins[i]->gameObject().SetActive(false);
            // Only coin 0 counts, so a burst gives one pop and one sound, not one for each coin.
            firstLanding = firstLanding || i == 0;
            continue;
        }
        // Eased in, with a bow upward that is highest half-way.
        const float e = u * u * (3.0f - 2.0f * u);
        // At u = 0.5 the easing gives 0.5, and the bow below adds exactly arcHeight; at both ends
        // the bow is 0.
        engine::Vector2 p = f.from + (f.to - f.from) * e;
        p.y += arcHeight * 4.0f * u * (1.0f - u);
        coins[i]->anchoredPosition = p;
        const float grow = 0.7f + 0.3f * (1.0f - u);
        coins[i]->transform().SetLocalScale({grow, grow, 1.0f});
        if (!coins[i]->gameObject().activeSelf()) coins[i]->gameObject().SetActive(true);
    }
    if (firstLanding) Pop();
    if (counter && popLeft_ > 0.0f) {
        popLeft_ = std::max(0.0f, popLeft_ - dt);
        const float u = 1.0f - popLeft_ / popSeconds;  // 0 -> 1
        // Rises to popScale at u = 0.3, then falls over the remaining 0.7. As popLeft_ is clamped
        // to 0, the last frame has u = 1 and k = 1, which restores the resting scale.
        const float k = 1.0f + (popScale - 1.0f) * (u < 0.3f ? u / 0.3f : (1.0f - u) / 0.7f);
        counter->transform().SetLocalScale(counterScale_ * k);
    }
}

// Flights still waiting for their delay count as flying too.
void CoinBurst::DumpFields(engine::FieldWriter& w) const {
    int flying = 0;
    for (const Flight& f : flights_) flying += f.landed ? 0 : 1;
    w.Field("flying", flying);
    w.Field("pops", pops_);
}
