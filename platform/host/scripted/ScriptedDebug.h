#pragma once

#include <string>
#include <vector>

namespace host::scripted {

/// Whether debug lines also go to standard error. Assertion lines and errors always do.
void echoDebugLines(bool echo);

/// Records the debug output for as long as it lives. Without one, nothing is kept.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    std::vector<std::string> lines;      ///< Every debug and assertion line, in order.
    std::vector<std::string> assertions; ///< The assertion lines alone.
    std::vector<std::string> errors;     ///< The sentences shown to the user.

private:
    DebugCapture* m_outer;
};

} // namespace host::scripted
