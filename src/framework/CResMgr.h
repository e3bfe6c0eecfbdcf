#pragma once

#include "CBigFileReader.h"
#include "CHash.h"
#include "CPalettizedImage.h"
#include "CResource.h"
#include "CResourceIndex.h"
#include "ResourceRef.h"

#include <memory>
#include <span>
#include <string_view>

/// The only way to the game's data: loads resources from the archive by identifier, and shares each among
/// those who hold it. Whatever cannot be read, decoded or built is missing, and comes back empty or null.
///
/// There are two everyday ways to ask:
///
///     ImageRef splash = resources.getImage(IMAGE_SPLASH_PORTRAIT);    // loaded for as long as it is held
///     if (const CImage* felt = resources.pinImage(IMAGE_FELT)) ...    // loaded for good
///
/// Pin what is needed every frame, what must keep a changed palette, and sounds, which play on after the
/// call. Pinning again costs one lookup, and needs no release.
class CResMgr {
public:
    /// Images draw through the blitter, and are built in the format that it has when they load.
    explicit CResMgr(const CSoftwareBlitter& blitter);
    CResMgr(const CResMgr&) = delete;
    CResMgr& operator=(const CResMgr&) = delete;

    /// False when memory ran out during construction, and nothing can be loaded.
    bool isReady() const { return m_cache.getBucketCount() > 0; }

    /// An archive without an index opens with empty tables; one with a damaged index does not open.
    bool open(std::u16string_view archivePath);

    // The identifier must be of the getter's kind, or an alias.
    StringRef getString(ResourceId id);
    ImageRef getImage(ResourceId id);
    DataRef getImageExtra(ResourceId id);
    DataRef getData(ResourceId id);
    /// The payload is 16-bit PCM, even if the archive holds Ogg Vorbis.
    DataRef getSound(ResourceId id);
    ResourceRef<const CKeysetResource> getKeyset(ResourceId id);
    ResourceRef<const CAggregateResource> getAggregate(ResourceId id);

    /// A missing text is empty. A terminator follows the view either way.
    std::u16string_view pinString(ResourceId id);
    CSoftwareImage* pinImage(ResourceId id);
    CPalettizedImage* pinPalettizedImage(ResourceId id) { return CPalettizedImage::from(pinImage(id)); }
    const CBinRes* pinSound(ResourceId id);

    /// A resource of any kind, with one more reference that the caller gives back through `release`.
    CResource* get(ResourceId id);
    /// Answers whether the resource is still cached. `force` overrides RES_FLAG_KEEP_CACHED.
    bool release(ResourceId id, bool force = false);
    bool isCached(ResourceId id) const { return m_cache.find(id) != nullptr; }
    /// How many hold the resource; a pin counts once.
    int getReferenceCount(ResourceId id) const;

    // These three take no notice of references: nobody may be using what they take out of the cache.
    /// Hands a resource over to the caller; the next request loads another.
    CResource detach(ResourceId id);
    void unload(ResourceId id, bool force = false);
    void releaseAll();

    /// An image of the caller's own, which is not cached.
    std::unique_ptr<CSoftwareImage> createImage(ResourceId id, std::span<const uint8_t> palette = {});
    /// The decompressed record behind an identifier, from the archive or from its bank.
    bool readRaw(CBinRes& record, ResourceId id);
    /// The bank that holds a bank member, or kNoResource.
    ResourceId findBankId(ResourceId id) const;

    int getLanguageCount() const { return static_cast<int>(m_index.languages.size()); }
    /// Empty when there is no such language.
    std::string_view getLanguageCode(int index) const;
    /// Null when there is no such language.
    const char16_t* getLanguageName(int index) const;
    /// Texts that are cached already keep their wording.
    void selectLanguage(int index);
    /// Makes the texts of the current language read as their own identifiers.
    void setLocalisationTest(bool enabled) { m_localisationTest = enabled; }

private:
    struct CacheEntry {
        CResource resource;
        int references = 0;
        bool pinned = false; ///< One of the references is the pin's.
    };

    template <typename T>
    ResourceRef<T> hold(ResourceId id);
    template <typename T>
    T* pin(ResourceId id);
    CacheEntry* findOrLoadEntry(ResourceId id);

    bool readIndex();
    CResource load(ResourceId id);
    CResource loadByKind(ResourceId id);
    CResource loadString(ResourceId id);
    CResource loadImage(ResourceId id, ResourceId paletteId);
    CResource loadAlias(ResourceId id);
    CResource loadRecord(ResourceId id);
    template <typename T>
    CResource loadFromArchive(ResourceId id);
    bool readBankMember(CBinRes& record, ResourceId id);
    const CResourceIndex::Language* findLanguage(int index) const;

    const CSoftwareBlitter& m_blitter;
    CBigFileReader m_archive;
    CResourceIndex m_index;
    CHash<CacheEntry> m_cache;
    ResourceId m_languageBank = kNoResource;
    ResourceHold m_languageBankHold; ///< Declared after the cache, so that it is given back first.
    int m_loadDepth = 0;
    bool m_localisationTest = false;
};
