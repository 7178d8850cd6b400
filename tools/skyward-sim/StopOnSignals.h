#pragma once
// Ctrl-C and SIGTERM end a run at once, whatever the script is doing (a `wait 1e9` included):
// a watcher thread takes the signal, removes the driver's own temporary data folder and exits
// with 128 + the signal's number, as shells expect. Dumps already printed were flushed line by
// line; a save being written at that moment leaves at most its temporary file behind.
#include <string>

// Call first thing in main, before any thread exists, so every thread leaves the two signals to
// the watcher.
void BlockStopSignals();
// Starts the watcher; `temporaryFolder` (may be empty) is removed when a signal stops the run.
void StopOnSignals(std::string temporaryFolder);
