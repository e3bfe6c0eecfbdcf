#pragma once

#include "CFixed.h"
#include "CRect.h"
#include "CTextLine.h"
#include "Card.h"
#include "phone.h"

#include <cstdint>
#include <string_view>

class CGameApp;
class CSoftwareImage;

/// How a text is coloured. Plain is the font's own sheet; the others are drawn from its second one.
enum class Ink { Plain, White, Gold };

/// One of the equal horizontal bands of a sheet.
struct Band {
    int index = 0;
    int count = 1;
};

/// Perspective: a picture's rows are moved sideways, evenly from `top` pixels to `bottom` over `height` rows.
struct Lean {
    CFixed top;
    CFixed bottom;
    int height = 1;

    int getOffset(int row) const;
};

/// Draws what the table is made of: pictures, texts, cards and chips. It keeps no state, so make one wherever
/// it is needed. Resources stay loaded once they are used, and a missing one has no size and draws nothing.
class CTablePainter {
public:
    /// Draws translucently for as long as it lives.
    class AlphaScope {
    public:
        AlphaScope(const CTablePainter& painter, int alpha);
        ~AlphaScope();
        AlphaScope(const AlphaScope&) = delete;
        AlphaScope& operator=(const AlphaScope&) = delete;

    private:
        CGameApp& m_app;
    };

    static constexpr int kOpaque = 255;
    static constexpr int kChipVariantCount = 3;

    explicit CTablePainter(CGameApp& app) : m_app(app) {}

    int32_t getWord(LayoutWord word) const;

    // Pictures, by their top-left corner

    int getWidth(ResourceId image) const;
    int getHeight(ResourceId image) const;
    void drawImage(ResourceId image, int x, int y, Band band = {}) const;
    /// Draws `area` of the picture, with the area's corner at (`x`, `y`).
    void drawPart(ResourceId image, int x, int y, const CRect& area) const;
    /// Repeats the picture sideways from `left` to `right`.
    void tileImage(ResourceId image, int left, int right, int y) const;
    /// The rows move sideways by whole pixels, from none at the top towards `skew` at the bottom.
    void drawSkewed(ResourceId image, int x, int y, int skew) const;
    /// `firstRow` is the row of the lean at which the band starts.
    void drawLeaning(ResourceId image, int x, int y, Band band, const Lean& lean, int firstRow = 0) const;
    /// The lean of something flat on the table, whose centre lies at `centreX`. At `unitDistance` from the
    /// middle of the screen, its top and bottom rows move by the two words.
    Lean getLean(int centreX, int height, LayoutWord top, LayoutWord bottom, int unitDistance) const;

    // Texts

    std::u16string_view getText(ResourceId text) const;
    int getTextWidth(std::u16string_view text) const;
    int getFontHeight() const;
    void drawText(std::u16string_view text, int x, int y, Ink ink) const;
    void drawCentredText(std::u16string_view text, int y, Ink ink) const;
    /// The final is played for chips, so its amounts go without the currency.
    CTextLine formatMoney(int32_t amount, std::u16string_view currency = u"$") const;

    // Cards and chips

    void drawRank(CardIndex card, int x, int y) const;
    void drawSuit(CardIndex card, int x, int y) const;
    /// A face-up card of the size that the players' panel shows.
    void drawSmallCard(CardIndex card, int x, int y, ResourceId face = IMAGE_SMALL_CARD_FACE) const;
    /// A face-up card that lies on the felt.
    void drawLeaningCard(CardIndex card, int x, int y, ResourceId face, const Lean& lean) const;
    /// Whether the cards of a winning hand are in the bright part of their blink.
    static bool isHighlightLit();
    /// Draws chips in one of the three colours of the table that is being played.
    void drawChipStack(ResourceId image, int variant, int x, int y) const;

private:
    const CSoftwareImage* getImage(ResourceId image) const;
    template <typename GetOffset>
    void drawShiftedRows(ResourceId image, int x, int y, Band band, GetOffset getOffset) const;

    CGameApp& m_app;
};
