/*
 * Runs a command in a forked child and collects its standard output and error in two memory files,
 * which the parent can read while the child still writes. The child's exit is noticed by polling:
 * isRunning() reaps it without blocking and keeps the exit code, and waitForExit() and the
 * destructor build on that through waitUntil().
 */
#include "Process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kPollInterval{10};
constexpr int kExitCannotRun = 127;

std::string readAll(int descriptor) {
    std::string text;
    char piece[4096];
    // Reads at an explicit offset: the child's descriptor shares its file position with this one,
    // so a plain read would move the place where the child writes next.
    for (ssize_t size = 0; (size = ::pread(descriptor, piece, sizeof piece, std::ssize(text))) > 0;)
        text.append(piece, size);
    return text;
}

bool giveUpRoot() {
    constexpr uid_t kNobody = 65534;
    // The groups go first, as a process that has left root may no longer change them.
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

[[noreturn]] void become(std::vector<std::string> command, const Process::Environment& environment) {
    for (const auto& [name, value] : environment) {
        if (value.empty())
            ::unsetenv(name.c_str());
        else
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> arguments(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();
    ::execvp(arguments[0], arguments.data());
    // Reached only when execvp fails; the message lands in the errors file.
    std::perror(arguments[0]);
    ::_exit(kExitCannotRun);
}

} // namespace

bool waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const Environment& environment, User user)
    : m_output(::memfd_create("output", MFD_CLOEXEC)), m_errors(::memfd_create("errors", MFD_CLOEXEC)),
      m_id(::fork()) {
    // A failed fork counts as an exit, which also keeps sendSignal() from passing -1 to kill,
    // where it means all processes.
    if (m_id < 0)
        m_exitCode = kExitCannotRun;
    if (m_id != 0)
        return;
    // Comes before prctl, since Linux clears the parent-death signal when the user changes.
    if (user == User::Ordinary && !giveUpRoot())
        ::_exit(kExitCannotRun);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(m_output, STDOUT_FILENO);
    ::dup2(m_errors, STDERR_FILENO);
    become(command, environment);
}

Process::~Process() {
    // Asked first, so that an X server removes its socket.
    sendSignal(SIGTERM);
    if (!waitForExit()) {
        sendSignal(SIGKILL);
        waitForExit();
    }
    ::close(m_output);
    ::close(m_errors);
}

std::string Process::getOutput() const {
    return readAll(m_output);
}

std::string Process::getErrors() const {
    return readAll(m_errors);
}

void Process::sendSignal(int signal) {
    if (isRunning())
        ::kill(m_id, signal);
}

bool Process::isRunning() {
    int status = 0;
    // Once the code is known the id is not used again, as the system may give it to another
    // process.
    if (!m_exitCode && ::waitpid(m_id, &status, WNOHANG) == m_id)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal;
    return !m_exitCode;
}

std::optional<int> Process::waitForExit() {
    waitUntil([this] { return !isRunning(); });
    return m_exitCode;
}
