/*
 * Passes the command line as one range, program name included, with the app factory to `WinMain`,
 * whose result becomes the exit code.
 */
#include "CGameApp.h"
#include "WinMain.h"

int main(int argc, char** argv) {
    return WinMain({argv, argv + argc}, CGameApp::createInstance);
}
