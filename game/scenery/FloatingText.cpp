#include "game/scenery/FloatingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void FloatingText::Start() {
    // The text's renderer may sit on a child that the template animates.
    if (auto* renderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true)) {
        renderer->sortingOrder = kSortingOrder;
        renderer->sortingLayerName = kSortingLayer;
    }
    engine::World::Destroy(gameObject(), DestroyTime);
}

void FloatingText::DumpFields(engine::FieldWriter& w) const { w.Field("DestroyTime", DestroyTime); }
