#include "Dumps.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "SceneryCommands.h"
#include "VirtualPad.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/InstanceLock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"
#include "game/core/Tags.h"
#include "game/replay/GP_Ghost.h"

using namespace engine;

namespace {

class JsonFieldWriter : public FieldWriter {
public:
    explicit JsonFieldWriter(JsonValue& out) : out_(out) {}
    void Field(std::string_view name, int value) override { out_.Set(std::string(name), value); }
    void Field(std::string_view name, float value) override { out_.Set(std::string(name), value); }
    void Field(std::string_view name, bool value) override { out_.Set(std::string(name), value); }
    void Field(std::string_view name, std::string_view value) override {
        out_.Set(std::string(name), std::string(value));
    }
    void Field(std::string_view name, const std::vector<int>& values) override { SetArray(name, values); }
    void Field(std::string_view name, const std::vector<float>& values) override { SetArray(name, values); }
    void Field(std::string_view name, const std::vector<bool>& values) override {
        JsonArray a;
        for (bool b : values) a.emplace_back(b);
        out_.Set(std::string(name), std::move(a));
    }

private:
    template <class T>
    void SetArray(std::string_view name, const std::vector<T>& values) {
        JsonArray a;
        for (T v : values) a.emplace_back(v);
        out_.Set(std::string(name), std::move(a));
    }
    JsonValue& out_;
};

void DumpScene(JsonValue& out) {
    out.Set("index", World::ActiveSceneIndex());
    out.Set("timeScale", Time::timeScale);
    std::map<std::string, std::pair<int, int>> counts;
    for (auto& o : World::Objects()) {
        if (o->isDestroyed()) continue;
        auto& c = counts[o->tag()];
        ++c.first;
        if (o->activeInHierarchy()) ++c.second;
    }
    JsonValue objects = JsonObject{};
    for (auto& [tag, c] : counts) {
        JsonValue entry = JsonObject{};
        entry.Set("total", c.first);
        entry.Set("active", c.second);
        objects.Set(tag, std::move(entry));
    }
    out.Set("objects", std::move(objects));
}

void DumpRocket(JsonValue& out) {
    GameObject* rocket = FindRocket();
    if (!rocket) {
        out.Set("exists", false);
        return;
    }
    Rigidbody2D* rb = rocket->GetComponent<Rigidbody2D>();
    Vector2 p = rb ? rb->position() : rocket->transform().position().XY();
    out.Set("x", p.x);
    out.Set("y", p.y);
    out.Set("rotation", rb ? rb->rotation() : rocket->transform().eulerAngles().z);
    Vector2 v = rb ? rb->velocity() : Vector2{};
    out.Set("vx", v.x);
    out.Set("vy", v.y);
    out.Set("angularVelocity", rb ? rb->angularVelocity() : 0.0f);
    out.Set("gravityScale", rb ? rb->gravityScale() : 0.0f);
    out.Set("active", rocket->activeInHierarchy());
}

// Every text and button shown, in draw order: those of a scrolling list whether or not they are
// scrolled into view (`inView` tells), and buttons whose component is off (they show but ignore
// presses) as well. Each text says whether it `fits` its box at the window's size.
void DumpUi(JsonValue& out) {
    JsonArray texts;
    JsonArray buttons;
    for (const UiNode& n : UiTree::Collect()) {
        if (n.rect.width <= 0.0f || n.rect.height <= 0.0f) continue;
        const bool inView = UiTree::InView(n);
        for (Text* t : n.object->GetComponents<Text>()) {
            if (!t->enabled()) continue;
            JsonValue e = JsonObject{};
            e.Set("name", t->gameObject().name());
            e.Set("text", t->text);
            e.Set("color", ColorJson(t->color));
            e.Set("inView", inView);
            e.Set("fits", TextFits(*t, n));
            texts.push_back(std::move(e));
        }
        for (Button* b : n.object->GetComponents<Button>()) {
            JsonValue e = JsonObject{};
            e.Set("name", b->gameObject().name());
            e.Set("handler", b->onClick.name);
            if (!b->onClick.argument.empty()) e.Set("argument", b->onClick.argument);
            e.Set("interactable", b->IsInteractable());
            e.Set("focused", b->IsSelected());
            e.Set("normalColor", ColorJson(b->colors.normalColor));
            e.Set("inView", inView);
            buttons.push_back(std::move(e));
        }
    }
    out.Set("texts", std::move(texts));
    out.Set("buttons", std::move(buttons));
}

// Objects carrying a component of this class name, as the `spawned` list.
void DumpSpawned(JsonValue& out) {
    JsonArray list;
    for (Component* c : World::Components()) {
        if (c->lifecycle().destroyed || c->TypeName() != "GP_SpawnedObjects") continue;
        JsonValue e = JsonObject{};
        GameObject& o = c->gameObject();
        e.Set("name", o.name());
        e.Set("tag", o.tag());
        Vector3 p = o.transform().position();
        e.Set("x", p.x);
        e.Set("y", p.y);
        Vector3 s = o.transform().localScale();
        e.Set("scaleX", s.x);
        e.Set("scaleY", s.y);
        JsonValue fields = JsonObject{};
        JsonFieldWriter w(fields);
        c->DumpFields(w);
        for (const char* key : {"IsActive", "speedForward", "speedUp", "hitValue"})
            if (const JsonValue* f = fields.Find(key)) e.Set(key, *f);
        e.Set("activeInScene", o.activeInHierarchy());
        list.push_back(std::move(e));
    }
    out.Set("objects", std::move(list));
}

// What the game keeps in its data folder: how many files, and each file's size in bytes by name.
// The instance lock's empty file holds nothing of the game's and is left out.
void DumpFiles(JsonValue& out) {
    std::vector<std::pair<std::string, int>> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataFiles::Folder(), ec)) {
        std::error_code sizeError;
        if (!entry.is_regular_file(sizeError) || entry.path().filename() == InstanceLock::kFileName) continue;
        auto size = entry.file_size(sizeError);
        if (!sizeError) files.emplace_back(entry.path().filename().string(), static_cast<int>(size));
    }
    std::sort(files.begin(), files.end());
    // Each file is a key of its own, so a script can `expect files options.sav == 82`.
    out.Set("count", static_cast<int>(files.size()));
    for (auto& [name, size] : files) out.Set(name, size);
}

// The best flight's ghost in this flight; not visible where there is none.
void DumpGhost(JsonValue& out) {
    GP_Ghost::Pose pose;
    for (Component* c : World::Components())
        if (!c->lifecycle().destroyed && c->TypeName() == "GP_Ghost") {
            pose = static_cast<GP_Ghost*>(c)->pose();
            break;
        }
    out.Set("visible", pose.visible);
    out.Set("ended", pose.ended);
    out.Set("x", pose.x);
    out.Set("y", pose.y);
    out.Set("rotation", pose.rotation);
    out.Set("t", pose.t);
}

// The driver's own targets by name; anything else is a component or service by class name.
// A new target is one function above and one row here.
struct DumpTarget {
    const char* name;
    void (*fill)(JsonValue& out);
};
// clang-format off
const DumpTarget kDumpTargets[] = {
    {"scene",   DumpScene},
    {"rocket",  DumpRocket},
    {"ui",      DumpUi},
    {"spawned", DumpSpawned},
    {"files",   DumpFiles},
    {"camera",  DumpCamera},
    {"blips",   DumpBlips},
    {"ghost",   DumpGhost},
    {"pad",     VirtualPad::Dump},
};
// clang-format on

// A component or service by class name: the first live one in creation order, which for a
// service is the registered instance (a later duplicate removes itself).
bool DumpComponent(const std::string& className, JsonValue& out) {
    for (Component* c : World::Components()) {
        if (c->lifecycle().destroyed || c->TypeName() != className) continue;
        out.Set("activeInScene", c->gameObject().activeInHierarchy());
        JsonFieldWriter w(out);
        c->DumpFields(w);
        return true;
    }
    return false;
}

}  // namespace

JsonValue ColorJson(Color c) { return JsonArray{c.r, c.g, c.b, c.a}; }

GameObject* FindRocket() {
    // Beyond FindWithTag, which sees active objects only.
    for (auto& o : World::Objects())
        if (!o->isDestroyed() && o->CompareTag(Tags::Player)) return o.get();
    return nullptr;
}

bool BuildDump(const std::string& target, JsonValue& out) {
    for (const DumpTarget& t : kDumpTargets)
        if (target == t.name) {
            t.fill(out);
            return true;
        }
    return DumpComponent(target, out);
}

bool BuildDumpLine(const std::string& target, JsonValue& line) {
    JsonValue fields = JsonObject{};
    if (!BuildDump(target, fields)) return false;
    line = JsonObject{};
    line.Set("dump", target);
    line.Set("frame", Time::frameCount);
    line.Set("time", Time::time);
    for (auto& kv : std::get<JsonObject>(fields.v)) line.Set(kv.first, std::move(kv.second));
    return true;
}

std::string DumpTargetList() {
    std::string list;
    for (const DumpTarget& t : kDumpTargets) list += (list.empty() ? "" : ", ") + std::string(t.name);
    std::set<std::string_view> classes;
    for (Component* c : World::Components())
        if (!c->lifecycle().destroyed) classes.insert(c->TypeName());
    if (classes.empty()) return list;
    list += "; components in the scene:";
    for (std::string_view name : classes) list += " " + std::string(name);
    return list;
}
