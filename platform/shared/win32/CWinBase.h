#pragma once

#include "HostMessage.h"
#include "SoleInstance.h"

#include <string_view>

/// The program as the window system sees it: one object that runs and receives the window's messages.
class CWinBase : public SoleInstance<CWinBase> {
public:
    /// Of the window and of its class.
    static constexpr std::string_view kWindowName = "KELM2";

    virtual ~CWinBase() = default;

    /// Answers the exit code.
    virtual int run() = 0;

    /// Both answer whether the message was handled.
    virtual bool wndProc(const host::Message& message) = 0;
    virtual bool dlgProc(const host::Message& message) = 0;
};

/// The procedure of the window class.
inline bool windowProc(const host::Message& message) {
    CWinBase* instance = CWinBase::getInstance();
    return instance && instance->wndProc(message);
}
