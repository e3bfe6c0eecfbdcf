// Each kind of resource, handed straight to its parser and then drawn or played.

#include "CBmpFile.h"
#include "CGraphicFont.h"
#include "CNativeImage.h"
#include "CTextParser.h"
#include "DrawingTarget.h"
#include "Format.h"
#include "OggDecoder.h"
#include "OggEncoder.h"
#include "ST_Home.h"
#include "ST_Presenter.h"
#include "SpriteWriter.h"
#include "Utf8.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <numeric>

namespace {

// Builds a native image from the input and, if the bitmap has a palette, a palettized one too,
// then draws what was built. An input counts as used only if each image that applies can be built
// both upright and rotated.
class BitmapTarget : public DrawingTarget {
public:
    Seeds makeSeeds() override {
        constexpr size_t kMaxSeedSize = 600;
        Seeds seeds = m_real.findPayloads(pack::kTagPalettizedImage, kMaxSeedSize);
        for (Bytes& bitmap : m_real.findPayloads(pack::kTagNativeImage, kMaxSeedSize))
            seeds.push_back(std::move(bitmap));
        seeds.push_back(pack::encodeBmp(pack::Bitmap::filled(3, 3, 16, pack::Palette(17))));
        return seeds;
    }

    bool run(ByteSpan input) override {
        const Bytes bitmap = withRightFileSize(input);
        CNativeImage native(getBlitter());
        CPalettizedImage palettized(getBlitter());
        return buildAndDraw(native, bitmap) &&
               (CBmpFile(bitmap).getPalette().empty() || buildAndDraw(palettized, bitmap));
    }

private:
    /// Without this, hardly any input of another length would get past the header.
    static Bytes withRightFileSize(ByteSpan input) {
        // A BMP header keeps the file size as four little-endian bytes from offset 2, so inputs
        // shorter than 6 bytes have no room for it and stay as they are.
        constexpr size_t kSizeOffset = 2;
        const Bytes size = pack::ByteWriter().u32(std::ssize(input)).take();
        Bytes bitmap(input.begin(), input.end());
        if (bitmap.size() >= kSizeOffset + size.size())
            std::ranges::copy(size, &bitmap[kSizeOffset]);
        return bitmap;
    }

    static bool buildAndDraw(CSoftwareImage& image, ByteSpan bitmap) {
        constexpr uint32_t kAlpha = 100;
        for (const auto build : {&CSoftwareImage::create, &CSoftwareImage::createRotated}) {
            if (!(image.*build)(bitmap, 0, {}))
                return false;
            const int width = image.getWidth();
            const int height = image.getHeight();
            // Starts a pixel outside the top left corner. The next draw is centred on the bottom
            // right one: an image 3 wide begins at kScreenWidth - 1, with two columns off the
            // screen.
            image.drawWhole(kClip, -1, -1);
            image.blitRows(kClip, kScreenWidth - width / 2, kScreenHeight - height / 2, width, height, 0, 0,
                           kBlitMirrored | kBlitUpsideDown, image.getAlphaSpan(), kAlpha);
            // Asks for the full size from half way into the image, so the area wanted reaches past
            // its far edges.
            image.blitRows(kClip, 0, 0, width, height, width / 2, height / 2, kBlitMirrored,
                           image.getAddSpan(), 0);
        }
        return true;
    }
};

/// Has a font with the real sheet, to measure, wrap and draw with.
class FontTarget : public DrawingTarget {
protected:
    FontTarget() {
        require(m_sheet.create(m_real.getPayload(IMAGE_FONT_0_SHEET), 0, {}) &&
                    m_font.load(m_real.getPayload(DATA_FONT_0_GLYPHS)),
                "the real font loads");
        // The font is given the sheet's address, so the sheet must outlive it; as members are
        // destroyed in reverse, m_sheet has to stay declared before m_font.
        m_font.setImage(&m_sheet);
    }

    // Draws the text twice: wrapped, one line below the other, and then whole, anchored at the
    // origin so that it hangs over the screen's edges. True if wrapping gave at least one line.
    bool wrapAndDraw(std::u16string_view text) const {
        CTextParser parser;
        parser.setFont(&m_font);
        parser.setText(text);
        parser.setWidth(kScreenWidth);
        parser.wrap();
        for (int line = 0; line < parser.getLineCount(); ++line)
            m_font.drawText(parser.getLineText(line), kClip, 0, line * m_font.getLineHeight(),
                            CFont::kAlignNone);
        m_font.drawText(text, kClip, 0, 0, CFont::kAlignCenter | CFont::kAlignBottom);
        return parser.getLineCount() > 0;
    }

    CPalettizedImage m_sheet{getBlitter()};
    CGraphicFont m_font;
};

class GlyphTableTarget : public FontTarget {
public:
    Seeds makeSeeds() override {
        // The form that the packer does not write: one glyph and one blank, with their codes as texts.
        pack::ByteWriter codesAsText;
        codesAsText.u8(2).zeros(4).u8(1).u8(1).u8(16).u16(1).u16(1);
        codesAsText.u8(0).u8(1).u8('A').u16(0).u16(0).u8(8).u8(12).u8(0).u8(0).u8(9).u8(0);
        codesAsText.u8(0).u8(1).u8(' ').u8(0).u8(4);
        return {m_real.getPayload(DATA_FONT_0_GLYPHS), codesAsText.take(),
                pack::encodeGlyphTable({16, 1, 1, {{u'A', 0, 0, 8, 12, 0, 0, 9}}, {{u' ', 4}}})};
    }

    bool run(ByteSpan input) override {
        return m_font.load(input) && wrapAndDraw(u"A AAAAAAAA, Queen\tor $10\n\n\u00C4\u00F1\u0001\uFFFF? ");
    }
};

/// A text of the archive, shown as it is and used as a format with arguments of every kind.
class TextTarget : public FontTarget {
public:
    Seeds makeSeeds() override {
        return {pack::toBytes("Blinds: $%d/$%d\nEspa\xC3\xB1ol \xE2\x82\xAC"),
                pack::toBytes("%-+5d %#08.3x %.2s %ls %n %*.*u %c %%")};
    }

    bool run(ByteSpan input) override {
        std::vector<char16_t> text(utf8DecodedLength(input) + 1);
        utf8Decode(input, text);
        const std::string_view narrowText(reinterpret_cast<const char*>(input.data()), input.size());
        int32_t count = 0;
        for (const size_t capacity : {1, 32, 150}) {
            std::vector<char16_t> wide(capacity);
            // The arguments stay the same whatever the input asks for, so a format can meet the
            // wrong kind or run out of them.
            formatWideString(wide, text.data(), INT32_MIN, INT32_MAX, u"wide", "narrow", &count, INT32_MIN,
                             INT32_MAX);
            wrapAndDraw(wide.data());
            std::vector<char> narrow(capacity);
            const int32_t length = formatString(narrow, narrowText, INT32_MAX, -1, "narrow", u"wide", &count);
            // at() also checks the range: with a capacity of 1 only length 0 passes, and a
            // negative length turns into a huge index and throws.
            require(narrow.at(length) == '\0', "a formatted text ends where its length says");
        }
        return wrapAndDraw(text.data());
    }
};

class SoundTarget : public FuzzTarget {
public:
    Seeds makeSeeds() override {
        constexpr size_t kMaxSeedSize = 4096;
        Seeds seeds = RealArchive::get().findPayloads(pack::kTagOggVorbis, kMaxSeedSize);
        seeds.push_back(pack::encodeOggVorbis(std::vector<float>(600, 0.5F)));
        return seeds;
    }

    bool run(ByteSpan input) override {
        // The pages are resealed in a copy, since the input is read-only. sealPage() must answer
        // more than zero for the loop to end, and it does: at least 27, or all that is left.
        Bytes ogg(input.begin(), input.end());
        for (std::span<uint8_t> rest = ogg; !rest.empty();)
            rest = rest.subspan(sealPage(rest));
        ByteArray samples;
        return decodeOggToPcm(ogg, samples);
    }

private:
    /// Corrects the checksum of the page that the bytes start with, and answers how many it has dealt with.
    static size_t sealPage(std::span<uint8_t> bytes) {
        constexpr size_t kFixedHeaderSize = 27; // Its last byte counts the segments, whose sizes follow.
        // The size is checked before the segment count is read, as || stops at the first true. A
        // page cut short is left unsealed, and the rest of the input is passed over with it.
        if (bytes.size() < kFixedHeaderSize || bytes.size() < kFixedHeaderSize + bytes[kFixedHeaderSize - 1])
            return bytes.size();
        const auto segmentSizes = bytes.subspan(kFixedHeaderSize, bytes[kFixedHeaderSize - 1]);
        const auto headerSize = static_cast<long>(kFixedHeaderSize + segmentSizes.size());
        // Segment sizes of 255 and 45 make a body of 300 and a header of 29, so 329 bytes are
        // dealt with.
        const long bodySize = std::accumulate(segmentSizes.begin(), segmentSizes.end(), 0L);
        if (headerSize + bodySize > std::ssize(bytes))
            return bytes.size();
        ogg_page page{bytes.data(), headerSize, bytes.data() + headerSize, bodySize};
        // Ogg readers drop a page whose checksum does not match, so without this a changed byte
        // would seldom reach the Vorbis decoder.
        ogg_page_checksum_set(&page);
        return headerSize + bodySize;
    }
};

/// The input is the sprite table or an archetype. Loads each character, and plays and draws its animations.
class SpriteTarget : public DrawingTarget {
public:
    // Fills an archive with two small images, a sprite table and an archetype that belong
    // together. run() puts its input in place of one of the two records, and the other keeps this
    // content.
    explicit SpriteTarget(ResourceId record) : m_record(record) {
        for (int image = 0; image < kImageCount; ++image)
            m_archive.addImage(kFirstSpriteImage + image, pack::Bitmap::filled(2 + image, 3, 0));
        m_archive.addRecord(DATA_SPRITE_TABLE, makePlainRecord(makeTable()))
            .addRecord(DATA_ARCHETYPE_0, makePlainRecord(makeArchetype()));
    }

    Seeds makeSeeds() override {
        if (m_record == DATA_SPRITE_TABLE)
            return {makeTable()};
        return {makeArchetype(), m_real.getPayload(DATA_ARCHETYPE_0)};
    }

    bool run(ByteSpan input) override {
        CResMgr resources(getBlitter());
        openArchive(resources, m_archive.addRecord(m_record, makePlainRecord(input)).build());
        ST_Home home(resources);
        home.construct();
        bool failed = false;
        // The first character is loaded before getArchetype(0) is asked for the count, which is
        // why character 0 goes ahead unconditionally. A failed load also keeps the waiting images
        // of later characters from loading, as failed is not reset.
        for (int character = 0; character == 0 || character < home.getArchetype(0).characters.getCount();
             ++character) {
            home.loadArchetypeCharacter(0, character);
            while (home.getWaitingCount() > 0 && !failed)
                home.loadPendingImages(0, failed);
        }
        // Runs even after a failed load, so drawing also happens with images missing. The
        // presenter refers to home and is gone by the time destroy() is called.
        playAnimations(home);
        home.destroy();
        return !failed;
    }

private:
    static constexpr int kImageCount = 2;

    static Bytes makeTable() {
        using pack::Sprite;
        const Sprite sprites[] = {{0, 0, 2, 0}, {0, Sprite::kMirrored, 2, 1}, {1, Sprite::kTransposed}};
        return pack::writeSpriteTable(sprites);
    }

    static Bytes makeArchetype() {
        return pack::writeArchetype({.frames = {{{0, -1, -1}, {1, 5, 5}}, {{2, 47, 30}}},
                                     .animations = {{{0, 50}, {1, 20}}, {{1, 0}}},
                                     .characters = {0b011, 0b110}});
    }

    static void playAnimations(ST_Home& home) {
        ST_Presenter presenter(home);
        for (int animation = 0; animation < home.getArchetype(0).animations.getCount(); ++animation) {
            for (const bool loop : {false, true}) {
                presenter.setAnimation(animation, static_cast<ST_Transform>(animation + loop), loop);
                play(presenter);
                // Backwards play starts from the last frame. An empty timeline makes this index
                // -1.
                presenter.seekFrame(presenter.getTimeline().getFrameCount() - 1);
                presenter.reverse();
                play(presenter);
            }
        }
    }

    static void play(ST_Presenter& presenter) {
        // In the first animation of makeArchetype(), 30 ms falls within the first frame's 50, and
        // a further 1000 runs past the 70 of both.
        for (const int elapsedMs : {30, 1000}) {
            presenter.update(elapsedMs);
            presenter.draw();
        }
    }

    ResourceId m_record;
    pack::ArchiveBuilder m_archive;
};

} // namespace

std::vector<NamedTarget> getResourceTargets() {
    return {{"bitmap", createTarget<BitmapTarget>},
            {"glyphs", createTarget<GlyphTableTarget>},
            {"text", createTarget<TextTarget>},
            {"sound", createTarget<SoundTarget>},
            {"sprites", createTarget<SpriteTarget, DATA_SPRITE_TABLE>},
            {"archetype", createTarget<SpriteTarget, DATA_ARCHETYPE_0>}};
}
