#pragma once
// Engine log: debug lines for engineers, never shown to the player.
namespace engine {
void LogInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
}  // namespace engine
