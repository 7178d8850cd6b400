/*
 * Forwards printf-style messages to SDL's application log category at a fixed priority, and sets
 * that category's threshold from the environment.
 */
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace engine {
void LogInfo(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO, fmt, args);
    va_end(args);
}
void LogError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_ERROR, fmt, args);
    va_end(args);
}

void SetLogLevelFromEnvironment() {
    const char* value = std::getenv("SKYWARD_LOG");
    // A string_view must not be built from null, which getenv returns for an unset variable; unset
    // and unrecognised values keep the warning threshold.
    const std::string_view level = value ? value : "";
    const bool info = level == "info" || level == "debug";
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, info ? SDL_LOG_PRIORITY_INFO : SDL_LOG_PRIORITY_WARN);
}
}  // namespace engine
