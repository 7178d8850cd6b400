#include "game/scenes/ServiceTemplates.h"

#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"

namespace ServiceTemplates {

namespace {
template <class T>
bool HasInstance() {
    return T::instance != nullptr;
}
}  // namespace

std::vector<engine::ObjectTemplate> Globals() {
    // The profile's and the records' templates tell the bootstrap about their own instance; the
    // two audio services are asked here.
    GlobalsBootstrap::SetInstanceProbe(1, &HasInstance<GLB_Music>);
    GlobalsBootstrap::SetInstanceProbe(2, &HasInstance<GLB_AudioHandler>);
    // Index 4, the ad service, is not in the game yet: its template stays empty.
    return {PlayerInfo(), Music(), Audio(), Records(), engine::ObjectTemplate{}};
}

}  // namespace ServiceTemplates
