#pragma once

#include "HostMessage.h"
#include "HostScreen.h"

#include <cstdint>
#include <string_view>

/// The program's one window, which fills the handset's screen, with its timer and message loop. Messages
/// arrive in order on the thread that runs the loop, and never from inside one of these calls.
namespace host {

/// Answers whether it handled the message.
using WindowProc = bool (*)(const Message& message);

/// Connects to the window system and names the procedure that receives the window's messages.
bool registerWindowClass(std::string_view name, WindowProc procedure);
void unregisterWindowClass();

/// Creates the window, shows it and brings it to the foreground.
bool createWindow(std::string_view title, Size size);
void destroyWindow();
Size getClientSize();

/// Asks for a Paint message, or withdraws the request.
void invalidateWindow();
void validateWindow();

/// Gives the program the whole display and all the keys. Closing what is not open does nothing.
bool openDisplay();
void closeDisplay();
bool openKeys();
void closeKeys();
/// Lends both to the system while the window has no focus.
void suspendDisplayAndKeys();
void resumeDisplayAndKeys();

/// Asks for one Timer message after the delay, in place of any that is pending.
void armTimer(uint32_t delayMs);
void killTimer();

/// Delivers messages, sleeping between them, until postQuit is called.
void runMessageLoop();
void postQuit();

} // namespace host
