/*
 * Builds the game's glyph table and its font sheet from font.toml. packFont reads the settings,
 * widens the requested set with Latin-1 and collects a shape for each character that has one,
 * where a hand-drawn shape wins over the typeface's. The shapes then pass in code order through
 * trimming, shortening, outlining and placing on the sheet. Digits are aligned after that, since
 * the widest must be known first, and the advances handed back come from the finished table.
 */
#include "Font.h"

#include "Entry.h"
#include "Owned.h"
#include "Svg.h"
#include "Unicode.h"

#include <algorithm>
#include <sstream>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace pack {
namespace {

constexpr const char* kFontFile = "font.toml";

/// The sheets' palette. The game recolours text by rewriting Ink and SoftEdge.
enum Shade : uint32_t { Clear, Ink, SoftEdge, Outline };
// A character's position in this string is its Shade: '.' is Clear, '#' is Ink and '+' is
// SoftEdge. Outline has no character, because outlined() adds it later.
constexpr std::string_view kDrawnShades = ".#+";
// Indexed by Shade, so the two orders must stay the same.
const Palette kShades = {kTransparent, 0xFFFFFF, 0xA58E79, 0x140A18};

/// The coverage, out of 255, from which a pixel takes a shade.
constexpr int kInkCoverage = 150;
constexpr int kSoftEdgeCoverage = 72;

constexpr int kSheetWidth = 256;
constexpr int kMaxPixels = 64;
constexpr char32_t kLastCode = 0x7FFF; ///< the game holds codes as signed 16-bit numbers
constexpr char32_t kNoBreakSpace = 0xA0;

struct Metrics {
    int size;
    int height;
    int baseline; ///< rows above it
    int spaceWidth;
};

/// A character's pixels, and how far below the top of the line they start.
struct Shape {
    Bitmap pixels;
    int top = 0;
};

// A coverage of 150 or more gives Ink, 72 to 149 gives SoftEdge, and anything lower is Clear.
Shade shadeOf(int coverage) {
    if (coverage >= kInkCoverage)
        return Ink;
    return coverage >= kSoftEdgeCoverage ? SoftEdge : Clear;
}

// Copies the pixels out, because FreeType reuses the glyph slot for the next character. Its
// bitmap_top counts rows from the baseline up to the top row, so a baseline of 12 and a bitmap_top
// of 9 make the shape start at row 3 of the line.
Shape shapeOf(const FT_GlyphSlotRec& glyph, int baseline) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap pixels = Bitmap::filled(static_cast<int>(coverage.width), static_cast<int>(coverage.rows), Clear);
    for (int y = 0; y < pixels.height; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width.
        for (int x = 0; x < pixels.width; ++x)
            pixels.at(x, y) = shadeOf(coverage.buffer[y * coverage.pitch + x]);
    }
    return {std::move(pixels), baseline - glyph.bitmap_top};
}

/// The smallest rectangle that holds all the visible pixels, if there are any.
std::optional<Shape> trimmed(const Shape& shape) {
    int left = INT_MAX, right = 0, first = INT_MAX, last = 0;
    for (int y = 0; y < shape.pixels.height; ++y) {
        for (int x = 0; x < shape.pixels.width; ++x) {
            if (shape.pixels.at(x, y) == Clear)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            first = std::min(first, y);
            last = y;
        }
    }
    // Without a visible pixel, left is still INT_MAX and right still 0.
    if (left > right)
        return std::nullopt;
    // The blank rows cut off above are added to top, so the pixels keep their height on the line:
    // top 2 with 3 blank rows becomes 5. Columns cut off at the left are not made up for, so
    // spacing depends on the visible width alone.
    Shape result{Bitmap::filled(right - left + 1, last - first + 1, Clear), shape.top + first};
    for (int y = first; y <= last; ++y) {
        for (int x = left; x <= right; ++x)
            result.pixels.at(x - left, y - first) = shape.pixels.at(x, y);
    }
    return result;
}

/// Shortens a shape by the row that is most like the one below it, which is where it shows least.
void dropRow(Bitmap& pixels) {
    int likest = 0;
    int fewestDifferences = INT_MAX;
    for (int y = 0; y + 1 < pixels.height; ++y) {
        int differences = 0;
        for (int x = 0; x < pixels.width; ++x)
            differences += pixels.at(x, y) != pixels.at(x, y + 1);
        // On a tie the lower row goes, to spare an accent.
        if (differences <= fewestDifferences) {
            fewestDifferences = differences;
            likest = y;
        }
    }
    // The pixels are stored row by row, so erasing one row's span moves the rows below it up. The
    // caller makes sure that at least one other row remains.
    const auto row = pixels.pixels.begin() + likest * pixels.width;
    pixels.pixels.erase(row, row + pixels.width);
    --pixels.height;
}

/// Text is clipped to its line, so accented capitals and long tails are shortened to stay inside it.
void fitToLine(Shape& shape, int lineHeight) {
    // Raising top with each dropped row keeps the bottom edge in place: top -2 with 14 rows ends
    // where top 0 with 12 rows does.
    for (; shape.top < 0 && shape.pixels.height > 1; ++shape.top)
        dropRow(shape.pixels);
    // Here top stays as it is, so the bottom edge moves up instead.
    while (shape.top + shape.pixels.height > lineHeight && shape.pixels.height > 1)
        dropRow(shape.pixels);
}

/// One pixel larger on every side. Ink is outlined at its corners too, a soft edge only along its sides.
Shape outlined(const Shape& shape) {
    const Bitmap& inner = shape.pixels;
    Shape result{Bitmap::filled(inner.width + 2, inner.height + 2, Clear), shape.top - 1};
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            const uint32_t shade = inner.at(x, y);
            // Walks the 3 by 3 cells around the pixel. Since the result has a margin of one, cell
            // 4 is the pixel's own place, and the other even cells are its corners.
            for (int cell = 0; cell < 9 && shade != Clear; ++cell) {
                const bool corner = cell % 2 == 0;
                uint32_t& neighbour = result.pixels.at(x + cell % 3, y + cell / 3);
                if (neighbour == Clear && (shade == Ink || !corner))
                    neighbour = Outline;
            }
            // Written after the outline, as this pixel or an earlier neighbour may have marked the
            // place as Outline. Later neighbours leave it alone, because they fill Clear cells
            // only.
            if (shade != Clear)
                result.pixels.at(x + 1, y + 1) = shade;
        }
    }
    return result;
}

// Draws characters from one font file at a fixed pixel size. Call draw only after open has
// returned true, since it uses the face without a check.
class Typeface {
public:
    bool open(const std::filesystem::path& file, const Metrics& metrics) {
        m_metrics = metrics;
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return false;
        m_library.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            return false;
        m_face.reset(face);
        return FT_Set_Pixel_Sizes(face, 0, metrics.size) == 0;
    }

    std::optional<Shape> draw(char32_t code) const {
        // Hinting as for black and white puts every stem on whole pixels; the grey is left for the curves.
        constexpr FT_Int32 kHinting = FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_MONO;
        // Index 0 stands for a character that the font lacks. Giving nothing back leaves it out of
        // the font, where FreeType would draw the missing-glyph box.
        const FT_UInt index = FT_Get_Char_Index(m_face.get(), code);
        if (index == 0 || FT_Load_Glyph(m_face.get(), index, kHinting) != 0 ||
            FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return std::nullopt;
        return shapeOf(*m_face->glyph, m_metrics.baseline);
    }

private:
    Metrics m_metrics{};
    // Must be declared before the face. Members are destroyed in reverse order, and
    // FT_Done_FreeType would otherwise destroy the face before FT_Done_Face is called on it.
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
    Owned<FT_FaceRec, FT_Done_Face> m_face;
};

// The first row sets the width that later ones must match. All checks come before the first
// change, so a refused row leaves the bitmap as it was.
bool appendRow(Bitmap& pixels, std::string_view row) {
    if (row.size() > kMaxPixels || row.find_first_not_of(kDrawnShades) != std::string_view::npos ||
        (pixels.height > 0 && std::ssize(row) != pixels.width))
        return false;
    for (const char pixel : row)
        pixels.pixels.push_back(static_cast<uint32_t>(kDrawnShades.find(pixel)));
    pixels.width = static_cast<int>(row.size());
    ++pixels.height;
    return true;
}

/// Reads characters that are drawn side by side.
void readDrawings(const Entry& entry, std::map<char32_t, Shape>& shapes) {
    entry.allowOnly({"characters", "rows"});
    const std::u32string characters = decodeUtf8(entry["characters"].text());
    std::istringstream rows(entry["rows"].text());
    bool sound = !characters.empty();
    size_t count = 0;
    // The rows go to the characters in turn: for "AB", rows 0, 2 and 4 belong to A and rows 1, 3
    // and 5 to B.
    for (std::string row; sound && rows >> row; ++count)
        sound = appendRow(shapes[characters[count % characters.size()]].pixels, row);
    // A remainder means that some characters got one row fewer than others. An empty list of
    // characters has already cleared `sound`, which keeps both modulo operations from dividing by
    // zero.
    if (!sound || count % characters.size() != 0)
        entry["rows"].refuse("must be one rectangle of " + std::string(kDrawnShades) + " for each character");
}

/// Fills the glyph sheet row by row.
class Sheet {
public:
    explicit Sheet(int rowHeight) : m_rowHeight(rowHeight) {}

    Glyph place(char32_t code, const Shape& shape) {
        const Bitmap& pixels = shape.pixels;
        // Opens a new row when the shape does not fit beside the last one. A shape must be no
        // taller than the row height given to the constructor, or it would reach past the row.
        if (m_x + pixels.width > kSheetWidth) {
            m_x = 0;
            m_bitmap.height += m_rowHeight;
            // The sheet's width is fixed, so growing the vector adds rows at the bottom and leaves
            // the placed glyphs where they are.
            m_bitmap.pixels.resize(kSheetWidth * m_bitmap.height, Clear);
        }
        const Glyph glyph{.code = static_cast<char16_t>(code),
                          .sheetX = m_x,
                          .sheetY = m_bitmap.height - m_rowHeight,
                          .width = pixels.width,
                          .height = pixels.height,
                          .offsetY = shape.top,
                          .advance = pixels.width - 1}; // neighbours share a column of outline
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x)
                m_bitmap.at(glyph.sheetX + x, glyph.sheetY + y) = pixels.at(x, y);
        }
        m_x += pixels.width;
        return glyph;
    }

    const Bitmap& bitmap() const { return m_bitmap; }

private:
    int m_rowHeight;
    // Starting at the right edge makes the first glyph open the first row.
    int m_x = kSheetWidth;
    Bitmap m_bitmap = Bitmap::filled(kSheetWidth, 0, Clear, kShades);
};

/// Gives all digits one advance, so that an amount keeps still while it counts.
void alignDigits(std::vector<Glyph>& glyphs) {
    const auto isDigit = [](const Glyph& glyph) { return glyph.code >= u'0' && glyph.code <= u'9'; };
    int widest = 0;
    for (const Glyph& glyph : glyphs)
        widest = std::max(widest, isDigit(glyph) ? glyph.advance : 0);
    for (Glyph& glyph : glyphs) {
        if (isDigit(glyph)) {
            // Centres the digit in the shared advance. With a widest advance of 9, a digit of 6 is
            // moved right by 1 and leaves 2 columns after it.
            glyph.offsetX = (widest - glyph.advance) / 2;
            glyph.advance = widest;
        }
    }
}

void addLatin1(std::set<char32_t>& characters) {
    // Leaves out the control codes and both kinds of space. The spaces have no pixels and enter
    // the table as blanks.
    for (char32_t code = U'!'; code <= U'\u00FF'; ++code) {
        if (code <= U'~' || code > kNoBreakSpace)
            characters.insert(code);
    }
}

Metrics readMetrics(const Entry& settings) {
    settings.allowOnly({"typeface", "size", "height", "baseline", "space", "drawn"});
    // The values must follow the order of the fields in Metrics.
    return {settings["size"].integer(1, kMaxPixels), settings["height"].integer(1, kMaxPixels),
            settings["baseline"].integer(1, kMaxPixels), settings["space"].integer(1, kMaxPixels)};
}

Advances advancesOf(const GlyphTable& table) {
    Advances advances;
    for (const Glyph& glyph : table.glyphs)
        advances[glyph.code] = glyph.advance;
    for (const Blank& blank : table.blanks)
        advances[blank.code] = blank.advance;
    return advances;
}

/// The drawn characters, and the typeface's for the others.
std::map<char32_t, Shape> collectShapes(const Entry& settings, const Metrics& metrics,
                                        const std::set<char32_t>& characters) {
    const std::optional<std::filesystem::path> file = findFontFile(settings["typeface"].text());
    Typeface typeface;
    if (!file || !typeface.open(*file, metrics)) {
        // The empty map tells packFont to stop.
        settings["typeface"].refuse("is not one of the installed Roboto fonts");
        return {};
    }
    // The drawings go in first, because try_emplace below keeps a shape that is already there.
    std::map<char32_t, Shape> shapes;
    for (const Entry& entry : settings["drawn"].items())
        readDrawings(entry, shapes);
    for (const char32_t code : characters) {
        if (std::optional<Shape> shape = typeface.draw(code))
            shapes.try_emplace(code, std::move(*shape));
    }
    return shapes;
}

} // namespace

Advances packFont(Project& project, std::set<char32_t> characters) {
    const Entry settings = Entry::load(project, kFontFile);
    const Metrics metrics = readMetrics(settings);
    addLatin1(characters);
    const std::map<char32_t, Shape> shapes = collectShapes(settings, metrics, characters);
    if (shapes.empty())
        return {};

    GlyphTable table{.height = metrics.height,
                     .blanks = {{u' ', metrics.spaceWidth}, {kNoBreakSpace, metrics.spaceWidth}}};
    // A fitted shape has at most metrics.height rows, and its outline adds one above and one
    // below.
    Sheet sheet(metrics.height + 2);
    for (const auto& [code, untrimmed] : shapes) {
        std::optional<Shape> shape = trimmed(untrimmed);
        // Skips shapes without a visible pixel. The limit on codes also makes the cast to char16_t
        // in place() lossless.
        if (!shape || code > kLastCode)
            continue;
        fitToLine(*shape, metrics.height);
        table.glyphs.push_back(sheet.place(code, outlined(*shape)));
    }
    // Has to come before the table is archived and before advancesOf reads it, or text would be
    // measured with the digits' old advances.
    alignDigits(table.glyphs);

    project.archive().addGlyphTable(DATA_FONT_0_GLYPHS, table);
    project.addImage("IMAGE_FONT_0_SHEET", IMAGE_FONT_0_SHEET, sheet.bitmap());
    project.addImage("IMAGE_FONT_1_SHEET", IMAGE_FONT_1_SHEET, sheet.bitmap());
    return advancesOf(table);
}

} // namespace pack
