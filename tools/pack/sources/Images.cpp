/*
 * Turns the entries of images.toml into images, palettes and recoloured aliases. ImagePacker goes
 * through the manifest twice, plain images first, because an alias starts from a picture that must
 * already be in the project. An image is drawn from an SVG file or made as a swatch of its
 * palette, then dithered and palettized where its entry asks for it. Problems are reported on the
 * entry concerned, and work goes on with whatever can still be used.
 */
#include "Images.h"

#include "Colors.h"
#include "Entry.h"
#include "ResourceNames.h"
#include "Svg.h"

#include <algorithm>
#include <numeric>

namespace pack {
namespace {

constexpr std::string_view kAliasPrefix = "ALIAS_";
constexpr std::string_view kNamedPalettes = "palettes";

/// The game saves and restores this many entries when it recolours chips, and rotates as many in the
/// highlight, where any further entries stay still.
constexpr size_t kRampSize = 16;
constexpr std::string_view kChipImages[] = {"IMAGE_PLAYER_CHIPS_*", "IMAGE_OPPONENT_CHIPS_*",
                                            "IMAGE_BANKROLL_STACK", "IMAGE_CHIP_COLOUR_*"};

bool isChipImage(ResourceId id) {
    for (const std::string_view pattern : kChipImages) {
        for (const NamedResource& resource : matchResources(pattern)) {
            if (resource.id == id)
                return true;
        }
    }
    return false;
}

class ImagePacker {
public:
    explicit ImagePacker(Project& project)
        : m_project(project), m_manifest(Entry::load(project, kImagesFile)) {}

    // The [palettes] table is passed over in both loops. It is read when an entry refers to one of
    // its lists by name.
    void run() {
        const std::vector<Entry> entries = m_manifest.members();
        for (const Entry& entry : entries) {
            if (entry.key() != kNamedPalettes && !entry.key().starts_with(kAliasPrefix))
                addImage(entry);
        }
        for (const Entry& entry : entries) {
            if (entry.key().starts_with(kAliasPrefix))
                addAlias(entry);
        }
    }

private:
    /// A list of colours, or the name of one under [palettes].
    Palette readPalette(const Entry& entry) const {
        // A string is taken as the name of a shared list, and anything else as the list itself.
        const bool named = entry && entry.node()->is_string();
        const Entry list = named ? m_manifest[kNamedPalettes][entry.text()] : entry;
        if (named && !list)
            entry.refuse("names no list under [palettes]");
        Palette palette;
        for (const Entry& item : list.items())
            palette.push_back(item.color());
        if (palette.size() > kMaxPaletteSize) {
            entry.refuse("has more than " + std::to_string(kMaxPaletteSize) + " colours");
            // Cut down after the complaint, so that the steps that follow get a palette within the
            // limit.
            palette.resize(kMaxPaletteSize);
        }
        return palette;
    }

    std::optional<Bitmap> render(const Entry& file) const {
        const std::string name = file.text();
        std::string error;
        std::optional<Bitmap> picture = renderSvgFile(m_project.pathOf(name), error);
        // The renderer passes over a reference to a shape or a paint that does not exist.
        if (picture && std::count(picture->pixels.begin(), picture->pixels.end(), kTransparent) ==
                           std::ssize(picture->pixels))
            file.refuse(name + ": draws nothing");
        // An empty name gets no message here.
        if (!picture && !name.empty())
            file.refuse(name + ": " + error);
        return picture;
    }

    static Bitmap applyPalette(const Entry& entry, const Bitmap& picture, Palette palette) {
        if (entry["colours"]) {
            const size_t size = entry["colours"].integer(2, kMaxPaletteSize);
            if (palette.size() > size)
                entry["palette"].refuse("has more entries than `colours` allows");
            // The given colours are the start of the palette, and extendPalette gets the picture
            // and the wanted size to take it further. Without given colours the start is the
            // transparent colour alone.
            palette = extendPalette(palette.empty() ? Palette{kTransparent} : palette, picture, size);
        }
        // Checked after the extension, so a transparent entry that came from there counts too.
        if (std::count(palette.begin(), palette.end(), kTransparent) == 0 &&
            std::count(picture.pixels.begin(), picture.pixels.end(), kTransparent) > 0)
            entry["palette"].refuse("needs #ff00ff for the picture's transparent pixels");
        return palettize(picture, std::move(palette));
    }

    /// A row of one pixel for each entry.
    static Bitmap swatch(const Palette& palette) {
        // The pixels of a palettized bitmap are palette indices, so numbering them 0, 1, 2 and so
        // on shows the entries in order.
        Bitmap row = Bitmap::filled(static_cast<int>(palette.size()), 1, 0, palette);
        std::iota(row.pixels.begin(), row.pixels.end(), 0);
        return row;
    }

    std::optional<Bitmap> makeImage(const Entry& entry) const {
        Palette palette = readPalette(entry["palette"]);
        // A palette without a file is an image in its own right. With neither, the missing file
        // goes on to render().
        if (!entry["file"] && !palette.empty())
            return swatch(palette);

        std::optional<Bitmap> picture = render(entry["file"]);
        // Dithering comes before the palette is extended and applied, so both work on the dithered
        // colours.
        if (picture && entry["dither"].flag())
            dither(*picture);
        if (picture && (!palette.empty() || entry["colours"]))
            return applyPalette(entry, *picture, std::move(palette));
        return picture;
    }

    void addImage(const Entry& entry) {
        entry.allowOnly({"file", "dither", "palette", "colours"});
        const std::optional<ResourceId> id = entry.keyAsResource("IMAGE_");
        std::optional<Bitmap> image = id ? makeImage(entry) : std::nullopt;
        if (!image)
            return;
        // These three checks report a problem but do not hold the image back, so an alias that is
        // based on it can still find it. Chips need exactly 16 entries, the highlight may have
        // more, and the tilt bar may have any number.
        if (isChipImage(*id) && image->palette.size() != kRampSize)
            entry.refuse("needs a palette of exactly " + std::to_string(kRampSize) + " colours");
        if (*id == IMAGE_ACTION_MENU_HIGHLIGHT && image->palette.size() < kRampSize)
            entry.refuse("needs a palette of at least " + std::to_string(kRampSize) + " colours");
        if (*id == IMAGE_TILT_BAR && !image->isPalettized())
            entry.refuse("needs a palette");
        m_project.addImage(entry.key(), *id, std::move(*image));
    }

    Palette replacementPalette(const Entry& entry, Palette palette) const {
        const Palette leading = readPalette(entry["palette"]);
        if (leading.size() > palette.size())
            entry["palette"].refuse("has more colours than the image's own palette");
        // Replaces entries from the front and keeps the rest: 3 new colours over a palette of 16
        // change entries 0 to 2. The smaller size bounds the copy when too many colours were
        // given.
        std::copy_n(leading.begin(), std::min(leading.size(), palette.size()), palette.begin());
        // The tint comes last, so it also applies to the entries that were just replaced.
        if (entry["tint"]) {
            const Color tint = entry["tint"].color();
            for (Color& color : palette)
                color = tinted(color, tint);
        }
        return palette;
    }

    void addAlias(const Entry& entry) {
        entry.allowOnly({"image", "palette", "tint"});
        const std::optional<ResourceId> alias = entry.keyAsResource(kAliasPrefix);
        const std::optional<ResourceId> image = entry["image"].textAsResource("IMAGE_");
        if (!alias || !image)
            return;
        // An alias is tied to its palette by name: ALIAS_X needs a resource called PALETTE_X.
        const std::optional<ResourceId> paletteId =
            findResource("PALETTE_" + entry.key().substr(kAliasPrefix.size()));
        const auto base = m_project.pictures().find(entry["image"].text());
        if (!paletteId || base == m_project.pictures().end() || !base->second.isPalettized()) {
            entry.refuse(paletteId ? "its image must be a palettized image of this file"
                                   : "is not an alias that replaces a palette");
            return;
        }
        // Works on a copy, so the base picture keeps its own palette for other aliases. The pixels
        // are indices and stay the same, which is why the new palette alone recolours the picture.
        Bitmap recoloured = base->second;
        recoloured.palette = replacementPalette(entry, recoloured.palette);
        m_project.archive().addPalette(*paletteId, recoloured.palette);
        m_project.addImageAlias(*alias, *image, *paletteId);
        m_project.addPicture(entry.key(), std::move(recoloured));
    }

    Project& m_project;
    Entry m_manifest;
};

} // namespace

void packImages(Project& project) {
    ImagePacker(project).run();
}

} // namespace pack
