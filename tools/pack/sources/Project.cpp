/*
 * Collects the problems of a run, each distinct line once, and passes images and aliases on to the
 * archive. It keeps its own record of the aliases, which the check for missing resources depends
 * on.
 */
#include "Project.h"

#include "ResourceKinds.h"

#include <algorithm>

namespace pack {

void Project::refuse(const std::string& file, std::string_view entry, std::string_view reason) {
    std::string line = pathOf(file).string() + ": ";
    if (!entry.empty())
        line.append(entry).append(": ");
    line.append(reason);
    // An entry that many others use is read, and refused, many times.
    if (std::find(m_problems.begin(), m_problems.end(), line) == m_problems.end())
        m_problems.push_back(line);
}

void Project::addImage(const std::string& name, ResourceId id, Bitmap bitmap) {
    // The archive comes first, because the next line moves the bitmap away.
    m_archive.addImage(id, bitmap);
    addPicture(name, std::move(bitmap));
}

void Project::addRedirectAlias(ResourceId alias, ResourceId target) {
    m_archive.addRedirectAlias(alias, target);
    m_aliases.insert(alias);
}

void Project::addImageAlias(ResourceId alias, ResourceId image, ResourceId palette) {
    m_archive.addImageAlias(alias, image, palette);
    m_aliases.insert(alias);
}

// An alias is looked up only in m_aliases, so one added straight to the archive would count as
// missing.
bool Project::has(ResourceId id) const {
    return getResourceKind(id) == RES_TYPE_ALIAS ? m_aliases.contains(id) : m_archive.contains(id);
}

} // namespace pack
