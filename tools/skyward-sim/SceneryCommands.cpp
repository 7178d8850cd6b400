#include "SceneryCommands.h"

#include "Dumps.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/scenery/GP_RadarPing.h"

using namespace engine;

bool PlaceRocket(float x, float y, std::string& error) {
    GameObject* rocket = FindRocket();
    Rigidbody2D* body = rocket ? rocket->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) {
        error = "there is no rocket to place in this scene";
        return false;
    }
    // The body moves; its velocity, turn and spin stay as they were.
    body->SetPosition({x, y});
    return true;
}

void DumpCamera(JsonValue& out) {
    Camera* camera = Camera::main();
    out.Set("exists", camera != nullptr);
    if (!camera) return;
    Vector3 p = camera->transform().position();
    out.Set("x", p.x);
    out.Set("y", p.y);
    out.Set("size", camera->orthographicSize);
    out.Set("background", ColorJson(camera->backgroundColor));
}

void DumpBlips(JsonValue& out) {
    JsonArray list;
    for (Component* c : World::Components()) {
        if (c->lifecycle().destroyed) continue;
        auto* ping = dynamic_cast<GP_RadarPing*>(c);
        if (!ping || ping->gameObject().isDestroyed()) continue;
        JsonValue e = JsonObject{};
        Vector3 p = ping->transform().position();
        e.Set("x", p.x);
        e.Set("y", p.y);
        e.Set("color", ColorJson(ping->color));
        e.Set("disappearTimer", ping->disappearTimer);
        e.Set("disappearTimerMax", ping->disappearTimerMax);
        list.push_back(std::move(e));
    }
    out.Set("count", static_cast<int>(list.size()));
    out.Set("blips", std::move(list));
}
