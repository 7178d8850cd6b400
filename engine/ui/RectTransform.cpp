/*
 * Works the rectangle out through UiFrame on each call, storing nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiFrame.h"

namespace engine {

UiRect RectTransform::WorldRect() const { return UiFrame::Of(gameObject()).CanvasRect(); }

}  // namespace engine
