#pragma once
// Scene controllers create the global services their scene needs, in index order, from the
// templates of their `_Globals` array: profile, music, sound effects, records, ads.
#include <utility>
#include <vector>

#include "engine/core/ObjectTemplate.h"

// The five global services, in the index order of every `_Globals` array.
enum class Service { PlayerInfo = 0, Music = 1, Audio = 2, Records = 3, AdManager = 4 };

namespace GlobalsBootstrap {

inline constexpr int kCount = 5;
// The name each service's object is given, by index.
inline constexpr const char* kNames[kCount] = {"_PlayerInfo", "_Music", "_Audio", "_Records", "_AdManager"};

constexpr int IndexOf(Service s) { return static_cast<int>(s); }
constexpr const char* NameOf(Service s) { return kNames[IndexOf(s)]; }

// Tells whether a service has registered its `instance`.
using InstanceProbe = bool (*)();

// What a scene needs to create one service: the object template and how to see that the
// service already lives. A description is a plain value; making one registers nothing.
struct ServiceTemplate {
    engine::ObjectTemplate object;
    // Without a probe, a live object carrying the service's name counts as the registered service.
    InstanceProbe hasInstance = nullptr;
};

// A description whose probe asks the service class's own `instance`.
template <class T>
ServiceTemplate ServiceOf(engine::ObjectTemplate object) {
    return {std::move(object), [] { return T::instance != nullptr; }};
}

bool IsRegistered(Service service, const ServiceTemplate& tpl);

// Creates the service from its template, named as above, when its instance is missing; an
// empty template creates nothing.
void EnsureGlobal(Service service, const ServiceTemplate& tpl);

// Creates each service from the profile up to and including `last` whose instance is missing.
void EnsureGlobals(const std::vector<ServiceTemplate>& globals, Service last);

}  // namespace GlobalsBootstrap
