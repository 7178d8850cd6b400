#include "engine/platform/Ping.h"

#include "engine/core/Time.h"

namespace engine {

// The engine's frame counter keeps it deterministic: a ping started in a frame is done in the next.
Ping::Ping(std::string host) : host_(std::move(host)), startFrame_(Time::frameCount) {}

bool Ping::isDone() const { return Time::frameCount != startFrame_; }

}  // namespace engine
