#pragma once
// What the engine needs from the page when it runs in a browser: the data folder kept in the
// browser's storage, and a main loop driven by the page's display refresh. Only built for the
// web; the desktop has no counterpart.
#include <string>

namespace engine::Browser {

// Mounts `folder` on the browser's persistent storage and copies the stored files into it, then
// calls `ready` (on the main loop, from the page's callback). From then on every successful
// DataFiles write is flushed back to the storage at once. When the storage cannot be opened the
// game still starts, with an empty folder that lasts only as long as the page.
void LoadDataFolder(const std::string& folder, void (*ready)());

// Calls `frame` once per display refresh with the seconds since the previous call; returns at
// once and the page keeps calling after main has returned. The page hears of the first frame
// (to take its loading screen away) and of a quit (the loop stops).
void RunMainLoop(void (*frame)(float dt), bool (*quitRequested)());

// Passes on what the page measured of the screen's safe area (in CSS pixels) at the window's
// density, when that changed; every frame does this too, and the start does it before the first
// scene is built.
void FollowSafeInsets();

// Called after every frame the page drives (for what the page itself must follow).
void SetAfterFrame(void (*afterFrame)());

// Asks the page to keep the screen on (a flight) or lets it sleep again; only changes are passed.
void KeepAwake(bool on);

// Vibrates the device for `ms` milliseconds where the browser can; false where it cannot.
bool Vibrate(unsigned ms);

// Tells the page that the game cannot run (shown to the player in place of the game).
void Fail(const char* why);

}  // namespace engine::Browser
