/*
 * Loads typed resources from an archive by identifier and caches them with reference counts.
 * `hold` wraps a reference in the returned object, `pin` adds one that ordinary releases cannot
 * remove, and `get` counts one that the caller gives back through `release`. On a cache miss
 * `findOrLoadEntry` calls `load`, which chooses a loader by the identifier's kind; a redirecting
 * alias goes through `load` again, and a bank member is copied out of its pinned bank. `open` has
 * to come first, because it reads the index of aliases, banks and languages.
 */
#include "CResMgr.h"

#include "CNativeImage.h"
#include "Debug.h"
#include "Format.h"
#include "OggDecoder.h"
#include "Utf8.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kCacheSizeHint = 100;
constexpr int32_t kCacheNodesPerPool = 20;

/// One load may need others: an alias its target, a member its bank. Only a loop in the index goes deeper.
constexpr int kMaxLoadDepth = 16;

/// An image alias is three words: the image, one without meaning, and the palette.
constexpr size_t kAliasPaletteWord = 2;

constexpr size_t kIdentifierTextSize = 24;

ResourceId expectKind(ResourceId id, ResourceKind kind) {
    // An alias does not show the type behind it, so it passes here, and a mismatch comes out only
    // in `as`, after loading.
    debugAssert(getResourceKind(id) == kind || getResourceKind(id) == RES_TYPE_ALIAS);
    return id;
}

bool mayLeaveCache(ResourceId id, bool force) {
    // An identifier with the flag keeps its entry cached even at zero references, unless the
    // caller forces it out.
    return force || (id & RES_FLAG_KEEP_CACHED) == 0;
}

CResource makeIdentifierText(ResourceId id) {
    HeapArray<char16_t> text;
    if (!text.allocate(kIdentifierTextSize))
        return {};
    // The result has 10 characters, such as 0x0000002a, and so fits in the 24 allocated.
    formatWideString(text, u"0x%8.8x", id);
    return CResource(std::move(text));
}

CResource decodeText(std::span<const uint8_t> bytes) {
    HeapArray<char16_t> text;
    // The extra element is for the terminating zero, by which `pinString` finds the length.
    if (!text.allocate(utf8DecodedLength(bytes) + 1))
        return {};
    utf8Decode(bytes, text);
    return CResource(std::move(text));
}

bool decodeSound(CBinRes& sound) {
    // Sounds in other formats are kept as they are.
    if (sound.getType() != RES_TAG_OGG_VORBIS)
        return true;
    // The samples need a buffer of their own, since the compressed payload is read from the record
    // that they then replace.
    ByteArray samples;
    return decodeOggToPcm(sound.getPayload(), samples) &&
           sound.setRaw(RES_TAG_PCM16, 0, std::move(samples), false, false);
}

std::unique_ptr<CSoftwareImage> makeEmptyImage(uint32_t tag, const CSoftwareBlitter& blitter) {
    switch (tag) {
    case RES_TAG_PALETTIZED_IMAGE:
        return tryMakeUnique<CPalettizedImage>(blitter);
    case RES_TAG_NATIVE_IMAGE:
    case RES_TAG_NATIVE_IMAGE_ALT:
        return tryMakeUnique<CNativeImage>(blitter);
    default:
        return nullptr;
    }
}

} // namespace

CResMgr::CResMgr(const CSoftwareBlitter& blitter) : m_blitter(blitter) {
    m_cache.init(kCacheSizeHint, kCacheNodesPerPool, true);
}

bool CResMgr::open(std::u16string_view archivePath) {
    // Clearing the index first means that a failed open leaves no aliases or languages of the
    // previous archive behind.
    m_index = {};
    if (m_archive.open(archivePath) && readIndex())
        return true;
    m_archive.close();
    return false;
}

bool CResMgr::readIndex() {
    // An archive without an index still opens, with no aliases, banks or languages.
    if (m_archive.getSize(RES_ID_INDEX) == 0)
        return true;
    CBinRes record;
    std::optional<CResourceIndex> index;
    // An unreadable record and one that does not parse both leave `index` empty, and `open` then
    // fails and closes the archive.
    if (readRaw(record, RES_ID_INDEX))
        index = CResourceIndex::parse(record.getPayload());
    if (index)
        m_index = std::move(*index);
    return index.has_value();
}

// Both give nothing for an alias that leads to another type.

template <typename T>
ResourceRef<T> CResMgr::hold(ResourceId id) {
    CResource* resource = get(id);
    if (!resource)
        return {};
    // `get` has already counted this reference, and the hold takes it over. It is made before the
    // type is checked, so that a mismatch gives the reference back.
    ResourceHold reference(*this, id);
    T* object = resource->as<T>();
    return object ? ResourceRef<T>(std::move(reference), object) : ResourceRef<T>();
}

template <typename T>
T* CResMgr::pin(ResourceId id) {
    CacheEntry* entry = findOrLoadEntry(id);
    if (!entry)
        return nullptr;
    // Only the first pin counts: an entry that is held once and pinned three times has 2
    // references.
    if (!std::exchange(entry->pinned, true))
        ++entry->references;
    return entry->resource.as<T>();
}

StringRef CResMgr::getString(ResourceId id) {
    return hold<const char16_t>(expectKind(id, RES_TYPE_STRING));
}

ImageRef CResMgr::getImage(ResourceId id) {
    return hold<CSoftwareImage>(expectKind(id, RES_TYPE_IMAGE));
}

DataRef CResMgr::getImageExtra(ResourceId id) {
    return hold<const CBinRes>(expectKind(id, RES_TYPE_IMAGE_EXTRA));
}

DataRef CResMgr::getData(ResourceId id) {
    return hold<const CBinRes>(expectKind(id, RES_TYPE_DATA));
}

DataRef CResMgr::getSound(ResourceId id) {
    return hold<const CBinRes>(expectKind(id, RES_TYPE_SOUND));
}

ResourceRef<const CKeysetResource> CResMgr::getKeyset(ResourceId id) {
    return hold<const CKeysetResource>(expectKind(id, RES_TYPE_KEYSET));
}

ResourceRef<const CAggregateResource> CResMgr::getAggregate(ResourceId id) {
    return hold<const CAggregateResource>(expectKind(id, RES_TYPE_AGGREGATE));
}

std::u16string_view CResMgr::pinString(ResourceId id) {
    const auto* text = pin<const char16_t>(expectKind(id, RES_TYPE_STRING));
    // The view points into the cache entry. The pin protects it from `release`, but `unload`,
    // `detach` and `releaseAll` can still end it.
    return text ? text : u"";
}

CSoftwareImage* CResMgr::pinImage(ResourceId id) {
    return pin<CSoftwareImage>(expectKind(id, RES_TYPE_IMAGE));
}

const CBinRes* CResMgr::pinSound(ResourceId id) {
    return pin<const CBinRes>(expectKind(id, RES_TYPE_SOUND));
}

CResource* CResMgr::get(ResourceId id) {
    CacheEntry* entry = findOrLoadEntry(id);
    if (!entry)
        return nullptr;
    ++entry->references;
    return &entry->resource;
}

bool CResMgr::release(ResourceId id, bool force) {
    CacheEntry* entry = m_cache.find(id);
    if (!entry)
        return false;
    // The floor is 1 for a pinned entry and 0 for others. An entry held once and pinned goes from
    // 2 to 1, and further releases change nothing.
    entry->references = std::max(entry->references - 1, entry->pinned ? 1 : 0);
    if (entry->references == 0)
        unload(id, force);
    // The answer can be true at zero references, because `unload` leaves a flagged entry in place
    // unless forced.
    return isCached(id);
}

int CResMgr::getReferenceCount(ResourceId id) const {
    const CacheEntry* entry = m_cache.find(id);
    return entry ? entry->references : 0;
}

CResource CResMgr::detach(ResourceId id) {
    CacheEntry* entry = m_cache.find(id);
    // A resource that is not cached is loaded straight for the caller and gets no entry of its
    // own.
    if (!entry)
        return load(id);
    // The resource must be moved out before `remove` destroys the entry, which goes whatever its
    // reference count or keep flag.
    CResource resource = std::move(entry->resource);
    m_cache.remove(id);
    return resource;
}

void CResMgr::unload(ResourceId id, bool force) {
    // The reference count is not looked at here, so pointers into the entry must no longer be in
    // use.
    if (mayLeaveCache(id, force))
        m_cache.remove(id);
}

void CResMgr::releaseAll() {
    // If the hold outlived the cache, it would later give back a reference on a reloaded entry
    // that it had never counted. The choice of language stays in `m_languageBank`, so its members
    // can be loaded again.
    m_languageBankHold = {};
    m_cache.clear();
}

// Each call makes a new image that belongs to the caller and is not cached itself. Null means that
// the record could not be read, has an unknown tag or was refused by `create`.
std::unique_ptr<CSoftwareImage> CResMgr::createImage(ResourceId id, std::span<const uint8_t> palette) {
    debugAssert(getResourceKind(id) == RES_TYPE_IMAGE);
    CBinRes record;
    if (!readRaw(record, id))
        return nullptr;
    std::unique_ptr<CSoftwareImage> image = makeEmptyImage(record.getType(), m_blitter);
    if (!image || !image->create(record.getRecord(), record.getHeader().size(), palette))
        return nullptr;
    return image;
}

bool CResMgr::readRaw(CBinRes& record, ResourceId id) {
    return isBankMember(id) ? readBankMember(record, id) : record.load(m_archive, id, true);
}

ResourceId CResMgr::findBankId(ResourceId id) const {
    if (!isBankMember(id))
        return kNoResource;
    const uint32_t selector = getResourceSelector(id);
    // One selector stands for whichever language is selected, so the same string identifier serves
    // all languages.
    if (selector == kCurrentLanguageBank)
        return m_languageBank;
    // Any other selector is the number of a bank: selector 3 finds the bank identifier whose
    // number is 3.
    const auto bank = std::ranges::find(m_index.banks, selector, getResourceNumber);
    return bank == m_index.banks.end() ? kNoResource : *bank;
}

std::string_view CResMgr::getLanguageCode(int index) const {
    const auto* language = findLanguage(index);
    return language ? language->code : std::string_view();
}

// The name belongs to the index, so the pointer ends with the next `open`.
const char16_t* CResMgr::getLanguageName(int index) const {
    const auto* language = findLanguage(index);
    return language ? language->name.c_str() : nullptr;
}

void CResMgr::selectLanguage(int index) {
    const auto* language = findLanguage(index);
    m_languageBank = language ? language->bank : kNoResource;
    // The new reference is counted before the assignment drops the old one. Selecting the same
    // language again thus goes from 1 to 2 and back, and the bank is not unloaded in between.
    m_languageBankHold = get(m_languageBank) ? ResourceHold(*this, m_languageBank) : ResourceHold();
}

const CResourceIndex::Language* CResMgr::findLanguage(int index) const {
    // Negative and too large indexes both give null, which `selectLanguage` takes as no language.
    return index >= 0 && index < getLanguageCount() ? &m_index.languages[index] : nullptr;
}

CResMgr::CacheEntry* CResMgr::findOrLoadEntry(ResourceId id) {
    if (CacheEntry* entry = m_cache.find(id))
        return entry;
    // A load may reach the same id again, as an image alias that names itself for its palette does, and a
    // kept one has then cached itself already; it is cached once.
    if (CResource resource = load(id); resource && !m_cache.find(id))
        m_cache.insert(id, {std::move(resource)});
    // The second lookup serves the entry just inserted as well as one that a nested load has
    // cached. After a plain failure it gives null, and since failures are not cached, the next
    // request tries again.
    return m_cache.find(id);
}

CResource CResMgr::load(ResourceId id) {
    // An alias that redirects to itself ends here as a failed load instead of exhausting the
    // stack.
    if (m_loadDepth == kMaxLoadDepth)
        return {};
    ++m_loadDepth;
    // Keeping the result aside lets the depth drop again after a failed load as well.
    CResource resource = loadByKind(id);
    --m_loadDepth;
    return resource;
}

template <typename T>
CResource CResMgr::loadFromArchive(ResourceId id) {
    auto object = tryMakeUnique<T>();
    if (!object || !object->load(m_archive, id))
        return {};
    return {getResourceKind(id), std::move(object)};
}

CResource CResMgr::loadByKind(ResourceId id) {
    switch (getResourceKind(id)) {
    case RES_TYPE_STRING:
        return loadString(id);
    case RES_TYPE_IMAGE:
        return loadImage(id, kNoResource);
    case RES_TYPE_DATA:
    case RES_TYPE_IMAGE_EXTRA:
    case RES_TYPE_SOUND:
        return loadRecord(id);
    case RES_TYPE_KEYSET:
        return loadFromArchive<CKeysetResource>(id);
    case RES_TYPE_AGGREGATE:
        return loadFromArchive<CAggregateResource>(id);
    case RES_TYPE_ALIAS:
        return loadAlias(id);
    }
    return {};
}

CResource CResMgr::loadString(ResourceId id) {
    // Strings are read only from banks, so an identifier outside one gives nothing.
    if (!isBankMember(id))
        return {};
    // In this mode the text is the identifier itself. The bank is not read, so strings that it
    // lacks show up as well.
    if (m_localisationTest && getResourceSelector(id) == kCurrentLanguageBank)
        return makeIdentifierText(id);
    CBinRes record;
    return readRaw(record, id) ? decodeText(record.getPayload()) : CResource();
}

CResource CResMgr::loadImage(ResourceId id, ResourceId paletteId) {
    // The words of an image alias arrive unchecked, while `createImage` asserts that it gets an
    // image identifier.
    if (getResourceKind(id) != RES_TYPE_IMAGE)
        return {};
    if (paletteId == kNoResource)
        return {RES_TYPE_IMAGE, createImage(id)};
    // Without the palette, which may be missing, the image keeps the bitmap's own.
    const DataRef palette = hold<const CBinRes>(paletteId);
    // The hold on the palette lasts until the image has been created, so the payload stays valid
    // throughout the call.
    return {RES_TYPE_IMAGE, createImage(id, palette ? palette->getPayload() : std::span<const uint8_t>())};
}

CResource CResMgr::loadAlias(ResourceId id) {
    const std::vector<ResourceId>& words = m_index.aliases;
    const size_t first = getResourceNumber(id);
    // The target is loaded anew, not taken from the cache, and is cached under the alias. When
    // both identifiers are in use, each has an object of its own.
    if (getResourceSelector(id) == kRedirectAlias && first < words.size())
        return load(words[first]);
    // All three words must lie in the table: with 10 words the last valid start is 7, as 7 + 2 = 9
    // is the last index.
    if (getResourceSelector(id) == kImageAlias && first + kAliasPaletteWord < words.size())
        return loadImage(words[first], words[first + kAliasPaletteWord]);
    return {};
}

CResource CResMgr::loadRecord(ResourceId id) {
    const ResourceKind kind = getResourceKind(id);
    auto record = tryMakeUnique<CBinRes>();
    // Sounds are decoded before they are cached, so playing one again costs no decoding. The test
    // goes by the identifier's kind, so an Ogg record requested as plain data stays compressed.
    if (!record || !readRaw(*record, id) || (kind == RES_TYPE_SOUND && !decodeSound(*record)))
        return {};
    return {kind, std::move(record)};
}

bool CResMgr::readBankMember(CBinRes& record, ResourceId id) {
    // A bank that has been read once stays loaded, so that its next member costs only a copy.
    const auto* bank = pin<const CAggregateResource>(findBankId(id));
    ByteArray bytes;
    // The record owns its copy of the bytes and so does not depend on the bank staying loaded.
    return bank && bytes.assign(bank->getData(id)) &&
           record.setFromMemory(bank->getType(id), std::move(bytes), true);
}
