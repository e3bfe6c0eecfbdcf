#pragma once

namespace host::sdl {

/// SDL wakes its message loop with events that it sends over a second connection to the X server. One that
/// arrives after the window was destroyed is an error for which Xlib would end the program with a failure.
/// Call this before SDL starts; other errors stay as fatal as they were.
void tolerateLateWakeUps();

} // namespace host::sdl
