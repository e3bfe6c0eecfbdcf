/*
 * Draws the table's pictures, texts, cards and chips from resource ids and layout words, on top of
 * the app's resource manager, fonts and software images. Rank and suit sheets hold equal bands
 * stacked downwards, and pictures in perspective are drawn by moving each row sideways. Ink, chip
 * colours and opacity are changed in shared state, a palette or the app's draw alpha, so each of
 * them is set back once the drawing is done.
 */
#include "CTablePainter.h"

#include "CDrawUtil.h"
#include "CGameApp.h"
#include "CGraphicFont.h"
#include "CUtility.h"
#include "PlatformTime.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using enum LayoutWord;

/// A picture in perspective has fewer rows than this.
constexpr int kMaxLeaningRows = 200;
constexpr size_t kChipPaletteSize = 16;

/// The palette donors, by career level and variant. Where there is none, the chips keep their own colour.
constexpr ResourceId kChipColours[kLevelCount][CTablePainter::kChipVariantCount] = {
    {IMAGE_CHIP_COLOUR_0_0, IMAGE_CHIP_COLOUR_0_1, kNoResource},
    {IMAGE_CHIP_COLOUR_1_0, IMAGE_CHIP_COLOUR_1_1, IMAGE_CHIP_COLOUR_1_2},
    {IMAGE_CHIP_COLOUR_2_0, IMAGE_CHIP_COLOUR_2_1, IMAGE_CHIP_COLOUR_2_2},
    {IMAGE_CHIP_COLOUR_3_0, IMAGE_CHIP_COLOUR_3_1, IMAGE_CHIP_COLOUR_3_2},
};

// Writes into the sheet itself, so the colour stays for whatever draws with it until the next
// call. Inks other than Gold give white.
void setInk(CPalettizedImage& sheet, Ink ink) {
    constexpr int kBodyEntry = 1;
    constexpr int kEdgeEntry = 2;
    if (ink == Ink::Gold) {
        sheet.setPaletteEntry(kBodyEntry, 255, 189, 0);
        sheet.setPaletteEntry(kEdgeEntry, 186, 131, 0);
    } else {
        sheet.setPaletteEntry(kBodyEntry, 255, 255, 255);
        sheet.setPaletteEntry(kEdgeEntry, 165, 142, 121);
    }
}

// The red ranks have a sheet of their own, which must have the same bands as the other one, since
// getRankBand serves both.
ResourceId getRankSheet(CardIndex card) {
    constexpr int kDiamonds = 1;
    constexpr int kHearts = 2;
    const int suit = Card::getSuit(card);
    return suit == kDiamonds || suit == kHearts ? ALIAS_RANKS_RED : IMAGE_RANKS;
}

Band getRankBand(CardIndex card) {
    return {Card::getRank(card), Card::kRankCount};
}

Band getSuitBand(CardIndex card) {
    return {Card::getSuit(card), Card::kSuitCount};
}

} // namespace

int Lean::getOffset(int row) const {
    // Goes evenly from top to bottom in fixed point and rounds at the end: from 0 to 10 over a
    // height of 40, row 10 gives 2.5, which becomes 3.
    const int32_t offset = top.getRaw() + (bottom - top).getRaw() * row / height;
    return CFixed::fromRaw(offset + CFixed::kRawOne / 2).toInt();
}

CTablePainter::AlphaScope::AlphaScope(const CTablePainter& painter, int alpha) : m_app(painter.m_app) {
    m_app.setDrawAlpha(static_cast<uint8_t>(alpha));
}

CTablePainter::AlphaScope::~AlphaScope() {
    // Goes back to opaque, not to the value before: when a scope inside another ends, the rest of
    // the outer one draws opaque.
    m_app.setDrawAlpha(kOpaque);
}

int32_t CTablePainter::getWord(LayoutWord word) const {
    return m_app.getPhone()[word];
}

// Pictures

const CSoftwareImage* CTablePainter::getImage(ResourceId image) const {
    return m_app.getResMgr().pinImage(image);
}

int CTablePainter::getWidth(ResourceId image) const {
    const CImage* picture = getImage(image);
    return picture ? picture->getWidth() : 0;
}

int CTablePainter::getHeight(ResourceId image) const {
    const CImage* picture = getImage(image);
    return picture ? picture->getHeight() : 0;
}

void CTablePainter::drawImage(ResourceId image, int x, int y, Band band) const {
    // A sheet 130 high with 13 bands has strips of 10 rows, and band 3 starts at row 30.
    const int height = getHeight(image) / band.count;
    drawPart(image, x, y, {0, band.index * height, getWidth(image), height});
}

void CTablePainter::drawPart(ResourceId image, int x, int y, const CRect& area) const {
    if (const CImage* picture = getImage(image))
        picture->draw(CUtility::getScreenRect(), x, y, area.width, area.height, area.x, area.y);
}

void CTablePainter::tileImage(ResourceId image, int left, int right, int y) const {
    CDrawUtil::tileImage(CUtility::getScreenRect(), getImage(image), left, y, right, y + getHeight(image));
}

template <typename GetOffset>
void CTablePainter::drawShiftedRows(ResourceId image, int x, int y, Band band, GetOffset getOffset) const {
    const CSoftwareImage* picture = getImage(image);
    if (!picture)
        return;
    const int height = picture->getHeight() / band.count;
    // The offsets lie in an array of fixed size, so a band must stay below that many rows.
    debugAssert(height < kMaxLeaningRows);
    std::array<int32_t, kMaxLeaningRows> rowOffsets;
    for (int row = 0; row < height; ++row)
        rowOffsets[row] = getOffset(row);
    picture->drawWithRowOffsets(CUtility::getScreenRect(), x, y, picture->getWidth(), height, 0,
                                band.index * height, kBlitUnturned, std::span(rowOffsets).first(height),
                                picture->getCopySpan(), kOpaque);
}

void CTablePainter::drawSkewed(ResourceId image, int x, int y, int skew) const {
    // The first row stays in place: with a skew of 20 over 100 rows, row 50 moves by 10 and the
    // last one by 19.
    drawShiftedRows(image, x, y, {},
                    [skew, height = getHeight(image)](int row) { return row * skew / height; });
}

void CTablePainter::drawLeaning(ResourceId image, int x, int y, Band band, const Lean& lean,
                                int firstRow) const {
    // The lean is taken at the row counted from the top of the whole card, not of the glyph, so a
    // rank or suit leans in line with the face beneath it.
    drawShiftedRows(image, x, y + firstRow, band, [&](int row) { return lean.getOffset(firstRow + row); });
}

Lean CTablePainter::getLean(int centreX, int height, LayoutWord top, LayoutWord bottom,
                            int unitDistance) const {
    // Either one at 0 would lead to a division by zero, here or in Lean::getOffset.
    if (height == 0 || unitDistance == 0)
        return {};
    const CFixed distance = CFixed::fromInt(centreX - CUtility::getScreenWidth() / 2);
    const CFixed unit = CFixed::fromInt(unitDistance);
    // What stands in the middle of the screen does not lean, and the two sides lean opposite ways.
    // With a centre 60 to the right, a unit of 120 and a word of 4, the offset is 2.
    return {distance * getWord(top) / unit, distance * getWord(bottom) / unit, height};
}

// Texts

std::u16string_view CTablePainter::getText(ResourceId text) const {
    return m_app.getResMgr().pinString(text);
}

int CTablePainter::getTextWidth(std::u16string_view text) const {
    const CFont* font = m_app.getFontMgr().getFont();
    return font ? font->getTextWidth(text) : 0;
}

int CTablePainter::getFontHeight() const {
    const CFont* font = m_app.getFontMgr().getFont();
    return font ? font->getHeight() : 0;
}

void CTablePainter::drawText(std::u16string_view text, int x, int y, Ink ink) const {
    CGraphicFont* font = m_app.getFontMgr().getFont();
    if (!font)
        return;
    // Kept to be put back, so that later Plain text comes from the font's own sheet again. If the
    // sheet to be inked cannot be had, the text is drawn as Plain would be.
    const CImage* ownSheet = font->getImage();
    CPalettizedImage* inkedSheet =
        ink == Ink::Plain ? nullptr : m_app.getResMgr().pinPalettizedImage(ALIAS_FONT_1_SHEET);
    if (inkedSheet) {
        setInk(*inkedSheet, ink);
        font->setImage(inkedSheet);
    }
    font->drawText(text, CUtility::getScreenRect(), x, y, CFont::kAlignNone);
    if (inkedSheet) {
        // The second font shares this sheet.
        setInk(*inkedSheet, Ink::White);
        font->setImage(ownSheet);
    }
}

void CTablePainter::drawCentredText(std::u16string_view text, int y, Ink ink) const {
    drawText(text, (CUtility::getScreenWidth() - getTextWidth(text)) / 2, y, ink);
}

CTextLine CTablePainter::formatMoney(int32_t amount, std::u16string_view currency) const {
    return CTextLine(m_app.getGameStructure().isCareerFinal() ? u"" : currency).appendNumber(amount);
}

// Cards and chips

void CTablePainter::drawRank(CardIndex card, int x, int y) const {
    drawImage(getRankSheet(card), x, y, getRankBand(card));
}

void CTablePainter::drawSuit(CardIndex card, int x, int y) const {
    drawImage(IMAGE_SUITS, x, y, getSuitBand(card));
}

void CTablePainter::drawSmallCard(CardIndex card, int x, int y, ResourceId face) const {
    const int rankHeight = getHeight(IMAGE_RANKS) / Card::kRankCount;
    drawImage(face, x, y);
    drawRank(card, x + (getWidth(face) - getWidth(IMAGE_RANKS)) / 2, y + getWord(SmallCardRankY));
    drawSuit(card, x + (getWidth(face) - getWidth(IMAGE_SUITS)) / 2,
             y + getWord(SmallCardSuitY) + rankHeight);
}

void CTablePainter::drawLeaningCard(CardIndex card, int x, int y, ResourceId face, const Lean& lean) const {
    // The layout word goes in as the first row, so it sets both how far down the glyph stands and
    // how much it leans there.
    const auto drawGlyph = [&](ResourceId sheet, Band band, LayoutWord row) {
        drawLeaning(sheet, x + (getWidth(face) - getWidth(sheet)) / 2, y, band, lean, getWord(row));
    };
    drawLeaning(face, x, y, {}, lean);
    drawGlyph(getRankSheet(card), getRankBand(card), CommunityCardRankY);
    drawGlyph(IMAGE_SUITS, getSuitBand(card), CommunityCardSuitY);
}

bool CTablePainter::isHighlightLit() {
    constexpr uint32_t kPeriodMs = 1000;
    constexpr uint32_t kDarkMs = 300;
    // Dark for remainders 0 to 300 and lit for 301 to 999. It follows the clock alone, so
    // highlights on different cards blink in step.
    return platformGetTickCount() % kPeriodMs > kDarkMs;
}

void CTablePainter::drawChipStack(ResourceId image, int variant, int x, int y) const {
    const GameStructure& structure = m_app.getGameStructure();
    // Outside a career the chips take the colours of level 0.
    const ResourceId donorId =
        kChipColours[structure.isCareerActive() ? structure.getCareer().level : 0][variant];
    CPalettizedImage* chips = m_app.getResMgr().pinPalettizedImage(image);
    const CPalettizedImage* donor =
        donorId == kNoResource ? nullptr : m_app.getResMgr().pinPalettizedImage(donorId);
    if (!chips || !donor) {
        drawImage(image, x, y);
        return;
    }

    // Entry 0 is the transparent one.
    const std::span<uint32_t> palette = chips->getPalette();
    // The smallest of the three keeps the index inside both palettes and the buffer.
    const size_t count = std::min({palette.size(), donor->getPalette().size(), kChipPaletteSize});
    std::array<uint32_t, kChipPaletteSize> saved{};
    // The donor's colours are lent for one drawing. They go into the pinned image itself, so
    // leaving them there would colour later stacks too.
    for (size_t entry = 1; entry < count; ++entry)
        saved[entry] = std::exchange(palette[entry], donor->getPalette()[entry]);
    drawImage(image, x, y);
    for (size_t entry = 1; entry < count; ++entry)
        palette[entry] = saved[entry];
}
