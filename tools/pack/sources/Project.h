#pragma once

#include "ArchiveBuilder.h"
#include "ResourceIds.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pack {

/// One run of the packer: where the sources are, what has been made of them, and what is wrong with them.
/// Every step carries on after a problem, so that one run reports as many as it can.
class Project {
public:
    explicit Project(std::filesystem::path assetsFolder) : m_assetsFolder(std::move(assetsFolder)) {}

    std::filesystem::path pathOf(const std::filesystem::path& asset) const { return m_assetsFolder / asset; }

    /// Records a reason not to build the archive. `file` is relative to the assets' folder.
    void refuse(const std::string& file, std::string_view entry, std::string_view reason);
    /// Lines of the form "file: entry: reason".
    const std::vector<std::string>& problems() const { return m_problems; }

    ArchiveBuilder& archive() { return m_archive; }

    /// Puts an image in the archive, and keeps it for review under its name.
    void addImage(const std::string& name, ResourceId id, Bitmap bitmap);
    /// Keeps a picture for review only.
    void addPicture(const std::string& name, Bitmap bitmap) { m_pictures[name] = std::move(bitmap); }
    const std::map<std::string, Bitmap>& pictures() const { return m_pictures; }

    void addRedirectAlias(ResourceId alias, ResourceId target);
    void addImageAlias(ResourceId alias, ResourceId image, ResourceId palette);

    /// Whether the archive has this resource or alias by now. Texts are not tracked.
    bool has(ResourceId id) const;

private:
    std::filesystem::path m_assetsFolder;
    std::vector<std::string> m_problems;
    ArchiveBuilder m_archive;
    std::map<std::string, Bitmap> m_pictures;
    std::set<ResourceId> m_aliases;
};

} // namespace pack
