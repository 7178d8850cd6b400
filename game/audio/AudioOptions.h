#pragma once
// The options file holds what the two audio services are set to: whether the music plays right
// now, the sound switch and the vibration switch.
namespace AudioOptions {

// Writes the file from GLB_Music and GLB_AudioHandler; without both, writes nothing.
void Save();
// Sets the music preference and the two switches as stored and answers true. A missing or
// unreadable file, or a missing service, answers false and changes nothing. Starts or stops no
// music: the main menu does that from the preference.
bool Load();

}  // namespace AudioOptions
