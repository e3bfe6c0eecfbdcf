/*
 * Passes posted events and quit requests on to the applet.
 */
#include "CCore_Win32.h"

#include "CApplet.h"

void CCore_Win32::postEvent(EventId id, int32_t p1, intptr_t p2) {
    m_applet.postEvent(id, p1, p2);
}

void CCore_Win32::quit(QuitReason reason) {
    m_applet.quit(reason);
}
