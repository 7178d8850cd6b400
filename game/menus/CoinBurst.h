#pragma once
// Coins won or spent are seen on their way: a handful of coins fly in a short arc from where
// they were earned (a collect button, the video's thanks) to the coin counter, or from the
// counter to what they bought; the counter pops as they arrive and the coin chime sounds.
// Lives on an element stretched over the whole canvas, above the rest, with a pool of coin
// images of its own. Game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class CoinBurst : public engine::Component {
public:
    SKY_COMPONENT(CoinBurst)

    engine::GameObject* counter = nullptr;      // pops when the coins land
    std::vector<engine::RectTransform*> coins;  // the pool, inactive while not flying
    float flightSeconds = 0.5f;
    float stagger = 0.06f;     // seconds between one coin's start and the next
    float arcHeight = 120.0f;  // canvas units the flight bows upward
    float popSeconds = 0.22f;
    float popScale = 1.3f;

    // Sends the coins from one element's centre to the other's.
    void Burst(const engine::GameObject& from, const engine::GameObject& to);
    // Coins earned at `from`, flying to the counter; coins spent, flying from it.
    void Earned(const engine::GameObject& from);
    void Spent(const engine::GameObject& to);

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    struct Flight {
        engine::Vector2 from, to;
        float t = 0.0f;  // seconds since the burst; this coin starts at its delay
        float delay = 0.0f;
        bool landed = true;
    };
    engine::Vector2 Centre(const engine::GameObject& obj) const;
    void Pop();

    std::vector<Flight> flights_;
    engine::Vector3 counterScale_{1, 1, 1};
    float popLeft_ = 0.0f;
    int pops_ = 0;
};
