#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Asks again and again until the condition holds. False when even a very busy machine would have got there.
bool waitUntil(const std::function<bool()>& condition);

/// A child process whose output is kept. It never outlives this object or the test program.
class Process {
public:
    /// Changes to the inherited environment; an empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    static constexpr int kKilledBySignal = -1;

    enum class User {
        Same,
        Ordinary, ///< One whom the permissions of files bind: the same, unless that is root.
    };

    explicit Process(const std::vector<std::string>& command, const Environment& environment = {},
                     User user = User::Same);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// What it has written so far.
    std::string getOutput() const;
    std::string getErrors() const;

    void sendSignal(int signal);
    bool isRunning();
    /// The exit code or kKilledBySignal; nothing when it keeps running.
    std::optional<int> waitForExit();

private:
    int m_output;
    int m_errors;
    pid_t m_id;
    std::optional<int> m_exitCode;
};
