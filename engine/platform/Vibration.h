#pragma once
// Device vibration: a short rumble on the gamepad used last, else on the first haptic device
// (in a browser, the phone's own vibration), or a log line where there is none (desktops without
// a rumble pad, headless runs).
namespace engine {

class Vibration {
public:
    static void Vibrate();
    // How many times Vibrate was called since start-up, with or without a device.
    static int count() { return count_; }
    // Closes the haptic device; call before SDL shuts down.
    static void Shutdown();

private:
    static bool OpenDevice();
    static inline int count_ = 0;
};

}  // namespace engine
