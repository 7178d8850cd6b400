#pragma once
// Engine log: debug lines for engineers, never shown to the player.
namespace engine {
void LogInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The program's terminal stays quiet unless something is wrong: errors and warnings only. The
// environment's SKYWARD_LOG=info (or debug) brings the informational lines back.
void SetLogLevelFromEnvironment();
}  // namespace engine
