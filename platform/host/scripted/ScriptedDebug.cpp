/*
 * Prints host messages to standard error and copies them to the innermost living DebugCapture, the
 * captures forming a stack through m_outer.
 */
#include "ScriptedDebug.h"

#include "HostDebug.h"

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

scripted::DebugCapture* capture = nullptr;
bool echoing = false;

void printLine(std::string_view line) {
    // A string view need not end in a zero, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void writeDebugLine(Severity severity, std::string_view line) {
    const bool isAssertion = severity == Severity::Assertion;
    if (isAssertion || echoing)
        printLine(line);
    if (!capture)
        return;
    capture->lines.emplace_back(line);
    if (isAssertion)
        capture->assertions.emplace_back(line);
}

void showError(std::string_view sentence) {
    printLine(sentence);
    if (capture)
        capture->errors.emplace_back(sentence);
}

void trap() {
    std::abort();
}

void scripted::echoDebugLines(bool echo) {
    echoing = echo;
}

scripted::DebugCapture::DebugCapture() : m_outer(capture) {
    capture = this;
}

scripted::DebugCapture::~DebugCapture() {
    // Recording goes back to the capture that was active before, so captures have to die in the
    // reverse order of their creation.
    capture = m_outer;
}

} // namespace host
