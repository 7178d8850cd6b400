#pragma once
// The driver's gamepad: one of SDL's virtual joysticks, made a game controller by a mapping, so
// its presses travel SDL's own controller events into the game as a real pad's would. It is
// plugged in the first time a script uses it.
#include <string>

#include "JsonValue.h"

class VirtualPad {
public:
    // `pad BUTTON down|up`, `pad axis leftx|lefty V`, `pad plug`, `pad unplug`; the words after
    // `pad`. False, with the reason, for a malformed line or a pad SDL would not make.
    static bool Command(const std::string& what, const std::string& value, bool hasValue, std::string& error);
    static std::string ButtonNames();
    // Hands SDL's controller events of the moment to the game (before every frame).
    static void Deliver();
    static void Shutdown();
    // `dump pad`: `plugged`, and `rumbles`, how often the game has rumbled it.
    static void Dump(JsonValue& out);
};
