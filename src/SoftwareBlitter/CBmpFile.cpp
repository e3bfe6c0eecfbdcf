/*
 * Checks a BMP file once, on construction, and then serves rows and palette as views into the
 * caller's bytes. parseHeader() reads the fields and works out where the palette lies; the
 * constructor turns those numbers into bounded slices. CBmpCursor does the reading of single
 * pixels.
 */
#include "CBmpFile.h"

#include "CArrayInputStream.h"
#include "CBmpCursor.h"
#include "Debug.h"

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kReservedSize = 4;
constexpr uint32_t kUncompressed = 0;
/// Uncompressed too, with three channel masks in the palette's place.
constexpr uint32_t kBitFields = 3;
constexpr int kBitFieldMasksSize = 12;

bool hasBitFields(const BmpHeader& header) {
    return header.compression == kBitFields && (header.bitsPerPixel == 16 || header.bitsPerPixel == 32);
}

int64_t getPaletteBytes(const BmpHeader& header) {
    if (header.bitsPerPixel > 8)
        return hasBitFields(header) ? kBitFieldMasksSize : 0;
    // A count of zero means the full palette: 4 bits give 16 entries, or 64 bytes. A negative
    // count yields a negative size, which checkedSlice() rejects.
    const int64_t entries = header.colorsUsed != 0 ? header.colorsUsed : 1 << header.bitsPerPixel;
    return entries * int64_t{CBmpFile::kPaletteEntrySize};
}

std::span<const uint8_t> checkedSlice(std::span<const uint8_t> data, int64_t offset, int64_t size) {
    // An absent palette is empty whatever its offset says.
    if (size == 0)
        return {};
    debugAssert(size > 0 && offset + size <= std::ssize(data));
    return data.subspan(offset, size);
}

} // namespace

CBmpFile::CBmpFile(std::span<const uint8_t> data) {
    debugAssert(parseHeader(data, m_header));
    // A positive height also rules out top-down files, which getRow() could not address.
    debugAssert(getWidth() > 0 && getWidth() <= kMaxSide && getHeight() > 0 && getHeight() <= kMaxSide);
    debugAssert(m_header.compression == kUncompressed || hasBitFields(m_header));

    // Rows are padded to whole groups of four bytes: 5 pixels of 24 bits take 15 bytes, and (120 +
    // 31) / 32 * 4 gives 16.
    const int64_t stride = (int64_t{m_header.bitsPerPixel} * getWidth() + 31) / 32 * 4;
    m_stride = stride;
    m_rows = checkedSlice(data, m_header.pixelOffset, stride * getHeight());
    m_palette = checkedSlice(data, m_header.paletteOffset, m_header.paletteBytes);
}

bool CBmpFile::parseHeader(std::span<const uint8_t> data, BmpHeader& header) {
    CArrayInputStream stream(data);
    if (stream.readU8() != 'B' || stream.readU8() != 'M')
        return false;

    header.fileSize = stream.readU32();
    stream.skip(kReservedSize);
    header.pixelOffset = stream.readU32();
    header.infoSize = stream.readU32();
    header.width = stream.readS32();
    header.height = stream.readS32();
    header.planes = stream.readU16();
    header.bitsPerPixel = stream.readU16();
    header.compression = stream.readU32();
    header.imageSize = stream.readU32();
    header.horizontalResolution = stream.readS32();
    header.verticalResolution = stream.readS32();
    header.colorsUsed = stream.readS32();
    header.colorsImportant = stream.readS32();

    // The palette follows both headers: with an information header of 40 bytes it starts at 54.
    header.paletteOffset = int64_t{kFileHeaderSize} + header.infoSize;
    header.paletteBytes = getPaletteBytes(header);
    // Read errors are checked once, after all the fields, so the header may be partly filled when
    // this is false.
    return !stream.hasError() && header.fileSize == data.size();
}

std::span<const uint8_t> CBmpFile::getRow(int y) const {
    debugAssert(y >= 0 && y < getHeight());
    // The bottom row is stored first: with a height of 10, row 0 is the tenth in the file.
    return m_rows.subspan((getHeight() - 1 - y) * m_stride, m_stride);
}

CBmpCursor CBmpFile::getCursor(int x, int y) const {
    return {*this, x, y};
}
