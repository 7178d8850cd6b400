#include "game/scenes/kit/SceneFrame.h"

#include "engine/core/GameObject.h"
#include "game/flight_ui/Canvas_SafeArea.h"
#include "game/scenes/kit/UiBuild.h"

namespace SceneFrame {

Parts Build(const Def& def) {
    Parts parts;
    parts.camera = &WorldBuild::AddCamera(def.camera);
    parts.ui = AddCanvas(def.canvasName, def.safeArea);
    return parts;
}

Ui AddCanvas(const std::string& name, bool safeArea) {
    engine::GameObject& canvas = UiBuild::ScreenCanvas(name);
    if (!safeArea) return {&canvas, &canvas.transform()};
    engine::GameObject& area = UiBuild::Stretch("SafeArea", canvas.transform());
    area.AddComponent<Canvas_SafeArea>();
    return {&canvas, &area.transform()};
}

}  // namespace SceneFrame
