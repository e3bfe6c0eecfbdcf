#pragma once

#include "CApplet.h"
#include "HostProcess.h"

/// Runs the application from start to end and answers the exit code. When the program already runs, it only
/// brings that window forward.
int WinMain(host::Arguments arguments, AppFactory createApp);
