/*
 * Converts the canvas rectangle into fractions of the view: 480 units high become 0.25 at height
 * 1920 and 0.2 at 2400.
 */
#include "engine/ui/CameraOnCanvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CameraOnCanvas::Fit() {
    const float height = Canvas::ReferenceHeight();
    if (!camera || !(height > 0.0f)) return;
    camera->rect = {canvasRect.x / Canvas::kReferenceWidth, canvasRect.y / height,
                    canvasRect.width / Canvas::kReferenceWidth, canvasRect.height / height};
}

}  // namespace engine
