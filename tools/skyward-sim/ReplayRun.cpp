#include "ReplayRun.h"

#include "Dumps.h"
#include "JsonValue.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/_Mix.h"
#include "game/replay/FlightRecordFile.h"
#include "game/replay/FlightSession.h"

namespace {

JsonValue FiguresJson(const FlightFigures& f) {
    JsonValue v = JsonObject{};
    v.Set("MaxHeight", f.MaxHeight);
    v.Set("CoinsCollected", f.CoinsCollected);
    v.Set("EnemiesHit", f.EnemiesHit);
    v.Set("DamageTaken", f.DamageTaken);
    v.Set("FlightTime", f.FlightTime);
    return v;
}

}  // namespace

bool ReplayRun::Load(const std::string& path, std::string& whyNot) {
    path_ = path;
    record_ = FlightRecordFile::ReadFile(path, whyNot);
    return record_.has_value();
}

void ReplayRun::Begin(int fps) {
    // The main menu's first frame creates the services every flight relies on.
    engine::App::Frame(1.0f / static_cast<float>(fps));
    FlightSession::QueueReplay(*record_, _Mix::scene_MenuMain);
    engine::World::LoadScene(_Mix::scene_GamePlay);
}

bool ReplayRun::Finish(int fps, std::ostream& out) {
    // A few seconds past the record's end are enough for any flight that ends at all.
    const std::size_t limit = record_->frames.size() + static_cast<std::size_t>(fps) * 10;
    for (std::size_t i = 0; i < limit && !FlightSession::ReplayDone(); ++i)
        engine::App::Frame(1.0f / static_cast<float>(fps));
    const std::optional<FlightFigures>& figures = FlightSession::EndedFigures();
    // The rocket ends where the recorded one ended, to the last bit.
    bool samePlace = false;
    if (engine::GameObject* rocket = FindRocket())
        if (auto* body = rocket->GetComponent<engine::Rigidbody2D>()) {
            const FlightFrame& last = record_->frames.back();
            samePlace =
                body->position().x == last.x && body->position().y == last.y && body->rotation() == last.rotation;
        }
    const bool matches = FlightSession::ReplayDone() && figures && *figures == record_->figures && samePlace;
    JsonValue line = JsonObject{};
    line.Set("replay", path_);
    line.Set("ended", figures.has_value());
    if (figures) {
        JsonValue flown = FiguresJson(*figures);
        for (auto& kv : std::get<JsonObject>(flown.v)) line.Set(kv.first, std::move(kv.second));
    }
    line.Set("recorded", FiguresJson(record_->figures));
    line.Set("frames", static_cast<int>(record_->frames.size()));
    line.Set("samePlace", samePlace);
    line.Set("matches", matches);
    out << line.Dump() << "\n";
    return matches;
}
