// Box2D times every step and every island of it for its profile (b2World::GetProfile), asking the
// system clock several times per island; with a sky of sensor bodies, each its own island, that
// was a quarter of the physics step. Nothing here reads the profile, so its timer is made free:
// these definitions take the place of the library's own (the shared library calls them through
// the program). A static link (the page) takes the library's, which cost little there.
#ifndef __EMSCRIPTEN__
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif
