/*
 * Runs the whole packing: each step reads its sources and adds resources to the project's archive,
 * which is built at the end. The manifest names the languages, and lists the data files, redirects
 * and keysets that are packed here directly. The search for missing resources has to follow all
 * the steps, since it asks the project what it has by then. The bytes are returned even after a
 * refusal, so the caller has to look at the project's problems.
 */
#include "Packer.h"

#include "Entry.h"
#include "Files.h"
#include "Images.h"
#include "Opponents.h"
#include "ResourceNames.h"
#include "Sounds.h"
#include "Texts.h"

namespace pack {
namespace {

constexpr const char* kManifestFile = "archive.toml";
constexpr size_t kMaxArchiveSize = 2'000'000;

void packDataFiles(Project& project, const Entry& files) {
    for (const Entry& entry : files.members()) {
        // The file is read even when the key gives no id, so that a bad file is still reported.
        const std::optional<ResourceId> id = entry.keyAsResource("DATA_");
        const std::optional<std::string> contents = readFile(project.pathOf(entry.text()));
        if (!contents || contents->empty())
            entry.refuse("its file is empty or cannot be read");
        else if (id)
            project.archive().addData(*id, toBytes(*contents));
    }
}

void packRedirects(Project& project, const Entry& redirects) {
    for (const Entry& entry : redirects.members()) {
        const std::optional<ResourceId> alias = entry.keyAsResource("ALIAS_");
        const std::optional<ResourceId> target = entry.textAsResource("");
        if (alias && target)
            project.addRedirectAlias(*alias, *target);
    }
}

void packKeysets(Project& project, const Entry& keysets) {
    for (const Entry& entry : keysets.members()) {
        entry.allowOnly({"members", "except"});
        const std::set<ResourceId> exceptions = entry["except"].resources();
        std::vector<ResourceId> members;
        // With the members A, B and C and the exception B, the keyset holds A and C. An exception
        // that is not a member changes nothing.
        for (const ResourceId id : entry["members"].resources()) {
            if (!exceptions.contains(id))
                members.push_back(id);
        }
        if (const std::optional<ResourceId> id = entry.keyAsResource("KEYSET_"))
            project.archive().addKeyset(*id, members);
    }
}

/// Texts are left out, because each language is checked as it is read.
void refuseMissing(Project& project) {
    // Beside each pattern stands the file that is blamed when a resource matching it is missing.
    constexpr std::pair<const char*, const char*> kSources[] = {
        {"IMAGE_*", kImagesFile},   {"PALETTE_*", kImagesFile}, {"SOUND_*", kSoundsFile},
        {"ALIAS_*", kManifestFile}, {"DATA_*", kManifestFile},  {"KEYSET_*", kManifestFile},
    };
    for (const auto& [pattern, file] : kSources) {
        for (const NamedResource& resource : matchResources(pattern)) {
            if (!project.has(resource.id))
                project.refuse(file, resource.name, "is missing");
        }
    }
}

} // namespace

Bytes packArchive(Project& project) {
    const Entry manifest = Entry::load(project, kManifestFile);
    manifest.allowOnly({"languages", "files", "redirects", "keysets"});

    packImages(project);
    packOpponents(project);
    packSounds(project);
    packTextsAndFont(project, manifest["languages"]);
    packDataFiles(project, manifest["files"]);
    packRedirects(project, manifest["redirects"]);
    packKeysets(project, manifest["keysets"]);
    // What was refused is missing too, and saying so would only bury the cause.
    if (project.problems().empty())
        refuseMissing(project);

    // The size is known only once the archive is built, so this is done even when there are
    // problems. Exactly 2,000,000 bytes are still accepted.
    Bytes archive = project.archive().build();
    if (archive.size() > kMaxArchiveSize)
        manifest.refuse("the archive takes " + std::to_string(archive.size()) + " bytes, and may take " +
                        std::to_string(kMaxArchiveSize));
    return archive;
}

} // namespace pack
