#include "game/scenery/GP_HeightIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPlacement.h"

namespace {
constexpr float kTopHeightHeadroom = 40.0f;
}

void GP_HeightIndicator::SetMaxRecord(float maxRecord) {
    if (TopHeight <= maxRecord) TopHeight = maxRecord;
    TopHeight += kTopHeightHeadroom;
    percentageMax = std::min(TopHeight, maxRecord) / TopHeight;
    PlaceAtRightEdge(imgMaxRecord, percentageMax);
}

void GP_HeightIndicator::Update() {
    if (!rbPlayer) return;
    // Capped at the top; a rocket below 0 takes its marker below the bottom edge.
    const float f = std::min(TopHeight, rbPlayer->position().y) / TopHeight;
    PlaceAtRightEdge(imgCurrentHight, f);
}

void GP_HeightIndicator::PlaceAtRightEdge(engine::Transform* marker, float fraction) const {
    if (!marker || !mainCam) return;
    auto* rect = marker->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector3 screen = mainCam->ViewportToScreenPoint({1.0f, fraction, mainCam->nearClipPlane});
    // The marker's point slides along its side as it climbs, bottom at the pad, top at the top
    // of the gauge: it stays wholly on the screen and still lands on its height.
    rect->pivot.y = std::clamp(fraction, 0.0f, 1.0f);
    const engine::Vector2 at = screen.XY();
    engine::SetScreenPosition(*rect, at);
}

void GP_HeightIndicator::DumpFields(engine::FieldWriter& w) const {
    w.Field("percentageMax", percentageMax);
    w.Field("TopHeight", TopHeight);
}
