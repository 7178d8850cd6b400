#pragma once
// The rule every global service follows when its object is created: a second live instance
// removes its own object and does nothing more; the first registers itself and survives loads.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

template <class T>
class GlobalService {
public:
    static inline T* instance = nullptr;
    static T* Instance() { return instance; }

protected:
    // Call first thing in Awake; false means "this is a duplicate: stop here".
    bool RegisterAsInstance(T* self) {
        if (instance && instance != self) {
            engine::World::Destroy(self->gameObject());
            return false;
        }
        instance = self;
        engine::World::DontDestroyOnLoad(self->gameObject());
        return true;
    }
    // Call from OnDestroy, so a removed service leaves the slot empty for the next bootstrap.
    void UnregisterInstance(T* self) {
        if (instance == self) instance = nullptr;
    }
};
