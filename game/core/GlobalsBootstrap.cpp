/*
 * Turns service templates into live, named objects, passing over empty templates and services
 * already present.
 */
#include "game/core/GlobalsBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace GlobalsBootstrap {

bool IsRegistered(Service service, const ServiceTemplate& tpl) {
    if (tpl.hasInstance) return tpl.hasInstance();
    return engine::GameObject::Find(NameOf(service)) != nullptr;
}

void EnsureGlobal(Service service, const ServiceTemplate& tpl) {
    if (!tpl.object || IsRegistered(service, tpl)) return;
    engine::GameObject& obj = engine::World::Instantiate(tpl.object);
    // Without a probe, IsRegistered finds the service by this very name.
    obj.SetName(NameOf(service));
}

void EnsureGlobals(const std::vector<ServiceTemplate>& globals, Service last) {
    const int count = IndexOf(last) + 1;
    // The shorter limit wins: Service::Audio asks for three, but a list of two yields at most two.
    for (int i = 0; i < count && i < static_cast<int>(globals.size()); ++i)
        EnsureGlobal(static_cast<Service>(i), globals[static_cast<size_t>(i)]);
}

}  // namespace GlobalsBootstrap
