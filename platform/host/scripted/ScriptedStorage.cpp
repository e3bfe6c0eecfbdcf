/*
 * Carries out the program's file operations on a map from full path to shared contents, or on a
 * real directory if one is set and the name is not in memory. An open MemoryFile shares its
 * Contents with the map, so what it writes is visible there at once. Operations that can fail ask
 * takeStep, which numbers them and compares the number with the range of faults. Contents hold the
 * current bytes beside those last flushed: flush copies the first to the second, and cyclePower
 * copies them back.
 */
#include "ScriptedStorage.h"

#include "NativePath.h"
#include "PosixFiles.h"
#include "ScriptedHandset.h"

#include <algorithm>

namespace host::scripted {

class Storage::MemoryFile final : public File {
public:
    MemoryFile(Storage& storage, std::shared_ptr<Contents> contents, bool writable)
        : m_storage(storage), m_contents(std::move(contents)), m_writable(writable) {}

    size_t read(std::span<uint8_t> buffer) override {
        const Bytes& stored = m_contents->bytes;
        // takeStep stands first so that a read at the end of the file still counts as a step.
        if (!m_storage.takeStep() || m_writable || m_position >= stored.size())
            return 0;
        const size_t count = std::min(buffer.size(), stored.size() - m_position);
        std::copy_n(&stored[m_position], count, buffer.begin());
        m_position += count;
        return count;
    }

    size_t write(std::span<const uint8_t> bytes) override {
        // Has to be read before takeStep, which moves the count on.
        const bool isFirstFault = m_storage.m_stepCount == m_storage.m_firstFault;
        if (!m_storage.takeStep())
            bytes = bytes.first(isFirstFault ? bytes.size() / 2 : 0);
        if (!m_writable || bytes.empty())
            return 0;
        Bytes& stored = m_contents->bytes;
        // Writing inside the file keeps its tail, and writing past the end fills the gap with
        // zeros: size 4, position 6 and 3 new bytes give size 9, with bytes 4 and 5 zero.
        stored.resize(std::max(stored.size(), m_position + bytes.size()));
        std::copy(bytes.begin(), bytes.end(), &stored[m_position]);
        m_position += bytes.size();
        return bytes.size();
    }

    bool flush() override {
        if (!m_storage.takeStep())
            return false;
        m_contents->flushed = m_contents->bytes;
        return true;
    }

    bool setPosition(int64_t position) override {
        if (position < 0)
            return false;
        m_position = position;
        return true;
    }

    std::optional<int64_t> getPosition() const override { return m_position; }
    std::optional<int64_t> getSize() const override { return m_contents->bytes.size(); }

private:
    Storage& m_storage;
    std::shared_ptr<Contents> m_contents;
    bool m_writable;
    size_t m_position = 0;
};

void Storage::put(std::string_view name, std::span<const uint8_t> bytes) {
    const Bytes copy(bytes.begin(), bytes.end());
    // The bytes count as flushed, so they survive cyclePower. The entry gets new Contents, and a
    // file that is already open keeps the old ones.
    m_files[resolve(name)] = std::make_shared<Contents>(Contents{copy, copy});
}

void Storage::put(std::string_view name, std::string_view text) {
    put(name, Bytes(text.begin(), text.end()));
}

bool Storage::import(const std::filesystem::path& realFile) {
    const std::unique_ptr<File> file = posix::openFile(realFile, OpenMode::Read);
    Bytes bytes(file ? file->getSize().value_or(0) : 0);
    // Nothing is stored unless the whole file was read, so a failed import leaves an earlier file
    // of that name alone.
    if (!file || file->read(bytes) != bytes.size())
        return false;
    put(realFile.filename().native(), bytes);
    return true;
}

std::optional<Storage::Bytes> Storage::get(std::string_view name) const {
    const auto file = m_files.find(resolve(name));
    return file != m_files.end() ? std::optional(file->second->bytes) : std::nullopt;
}

std::vector<std::string> Storage::getNames() const {
    const std::string directory = getProgramDirectory();
    std::vector<std::string> names;
    names.reserve(m_files.size());
    for (const auto& [path, contents] : m_files)
        names.push_back(path.substr(path.starts_with(directory) ? directory.size() : 0));
    return names;
}

void Storage::cyclePower() {
    // Files still open share these contents and see the loss too. A file that was created but
    // never flushed stays in the map, empty.
    for (const auto& [path, contents] : m_files)
        contents->bytes = contents->flushed;
    stopFailing();
}

std::unique_ptr<File> Storage::open(std::string_view name, OpenMode mode) {
    if (isOnDisk(name))
        return posix::openFile(getRealPath(name), mode);
    // Reading needs a file in memory, while the other modes create a missing one and are refused
    // only by isReadOnly.
    if (!takeStep() || (mode == OpenMode::Read ? !has(name) : isReadOnly))
        return nullptr;
    std::shared_ptr<Contents>& contents = m_files[resolve(name)];
    if (!contents || mode == OpenMode::Truncate)
        contents = std::make_shared<Contents>();
    return std::make_unique<MemoryFile>(*this, contents, mode != OpenMode::Read);
}

bool Storage::isAbsent(std::string_view name) const {
    return isOnDisk(name) ? posix::isAbsent(getRealPath(name)) : !has(name);
}

bool Storage::move(std::string_view from, std::string_view to, bool replace) {
    // The place of the source alone decides whether the move happens on disk or in memory.
    if (isOnDisk(from))
        return (replace ? posix::replaceFile : posix::moveFile)(getRealPath(from), getRealPath(to));
    if (!takeStep() || !has(from) || (has(to) && !replace))
        return false;
    // The source leaves the map before the target is written, so replacing a file by itself keeps
    // it. The flushed copy travels along, and a move does not flush.
    std::shared_ptr<Contents> contents = m_files.extract(resolve(from)).mapped();
    m_files[resolve(to)] = std::move(contents);
    return true;
}

bool Storage::remove(std::string_view name) {
    if (isOnDisk(name))
        return posix::deleteFile(getRealPath(name));
    return takeStep() && m_files.erase(resolve(name)) > 0;
}

/// With its trailing separator.
std::string Storage::getProgramDirectory() const {
    const std::string path = posix::toNativePath(programPath);
    // "/game/kelm2" gives "/game/". Without a separator rfind answers npos, adding 1 wraps it to
    // 0, and the directory is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string Storage::resolve(std::string_view name) const {
    return (name.starts_with('/') ? "" : getProgramDirectory()) + std::string(name);
}

std::string Storage::getRealPath(std::string_view name) const {
    // Only the last part of the name counts, so "/a/x" and "/b/x" lead to the same real file.
    return m_realDirectory / std::filesystem::path(name).filename();
}

void Storage::setFaults(int stepsFromNow, int count) {
    // At step count 7, a fault 2 steps from now with count 1 lets steps 7 and 8 pass, fails 9 and
    // lets 10 pass.
    m_firstFault = m_stepCount + stepsFromNow;
    m_faultCount = count;
}

bool Storage::takeStep() {
    const int step = m_stepCount++;
    // Subtracting avoids the overflow that adding a count of INT32_MAX to the first fault could
    // cause. With a count of 0 every step succeeds.
    return step < m_firstFault || step - m_firstFault >= m_faultCount;
}

} // namespace host::scripted

namespace host {

using posix::toNativePath;
using scripted::Handset;

std::unique_ptr<File> openFile(std::u16string_view path, OpenMode mode) {
    return Handset::get().storage.open(toNativePath(path), mode);
}

bool isAbsent(std::u16string_view path) {
    return Handset::get().storage.isAbsent(toNativePath(path));
}

bool moveFile(std::u16string_view from, std::u16string_view to) {
    return Handset::get().storage.move(toNativePath(from), toNativePath(to), false);
}

bool replaceFile(std::u16string_view from, std::u16string_view to) {
    return Handset::get().storage.move(toNativePath(from), toNativePath(to), true);
}

bool deleteFile(std::u16string_view path) {
    return Handset::get().storage.remove(toNativePath(path));
}

std::u16string getProgramPath() {
    return Handset::get().storage.programPath;
}

} // namespace host
