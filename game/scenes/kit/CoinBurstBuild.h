#pragma once
// The coins that fly to (or from) a scene's coin counter: an element over the whole of the
// canvas part it is built in, made last so the coins fly above everything else there.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CoinBurst;

namespace UiBuild {
CoinBurst& AddCoinBurst(engine::Transform& root, engine::GameObject& counter);
}
