#pragma once

#include "HostFiles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host::scripted {

/// Files in memory, which a test can prepare, inspect, and make fail at any step. A name without a leading
/// separator is in the program's directory; directories need not be created.
class Storage {
public:
    using Bytes = std::vector<uint8_t>;

    std::u16string programPath = u"/game/kelm2";
    /// No file in memory can be opened for writing.
    bool isReadOnly = false;

    // The test's own access, which counts no steps and never fails.
    void put(std::string_view name, std::span<const uint8_t> bytes);
    void put(std::string_view name, std::string_view text);
    /// Copies a real file, under its own name, into the program's directory. False when it cannot be read.
    bool import(const std::filesystem::path& realFile);
    std::optional<Bytes> get(std::string_view name) const;
    bool has(std::string_view name) const { return m_files.contains(resolve(name)); }
    void erase(std::string_view name) { m_files.erase(resolve(name)); }
    /// Sorted; those in the program's directory without it.
    std::vector<std::string> getNames() const;

    /// From now on the program finds every file that is not in memory in this real directory, and creates
    /// its files there. Those files take no part in the faults below.
    void useDirectory(std::filesystem::path realDirectory) { m_realDirectory = std::move(realDirectory); }

    /// Every open, read, write, flush, move and deletion by the program is one step.
    int getStepCount() const { return m_stepCount; }
    /// Fails one step, 0 being the next. A write that fails has stored half of its bytes.
    void failStep(int stepsFromNow) { setFaults(stepsFromNow, 1); }
    /// Fails that step and all that follow, as if the program had died in it.
    void interruptAtStep(int stepsFromNow) { setFaults(stepsFromNow, INT32_MAX); }
    void stopFailing() { setFaults(0, 0); }
    /// Loses everything that was written and not flushed, and stops failing.
    void cyclePower();

    // The program's access, through HostFiles.h.
    std::unique_ptr<File> open(std::string_view name, OpenMode mode);
    bool isAbsent(std::string_view name) const;
    bool move(std::string_view from, std::string_view to, bool replace);
    bool remove(std::string_view name);

private:
    struct Contents {
        Bytes bytes;
        Bytes flushed;
    };
    class MemoryFile;

    std::string getProgramDirectory() const;
    std::string resolve(std::string_view name) const;
    bool isOnDisk(std::string_view name) const { return !m_realDirectory.empty() && !has(name); }
    std::string getRealPath(std::string_view name) const;
    void setFaults(int stepsFromNow, int count);
    /// Answers whether the step succeeds.
    bool takeStep();

    std::map<std::string, std::shared_ptr<Contents>> m_files;
    std::filesystem::path m_realDirectory;
    int m_stepCount = 0;
    int m_firstFault = 0;
    int m_faultCount = 0;
};

} // namespace host::scripted
