#include "engine/audio/QuietAlsa.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

namespace {

// The ALSA library's error handler type (snd_lib_error_handler_t).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void PrintNothing(const char*, int, const char*, int, const char*, ...) {}

void* library = nullptr;

}  // namespace

void QuietAlsa::Install() {
    if (library) return;
    // The very library SDL loads for its ALSA driver (by the same name, so the same copy). It is
    // kept loaded for the life of the process, so the handler set here stays in place.
    library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&PrintNothing);
}

#else

void QuietAlsa::Install() {}

#endif

}  // namespace engine
