#pragma once

#include "Bitmap.h"
#include "SpriteWriter.h"

#include <set>

namespace pack {

/// Gathers the parts of all the opponents. Equal pictures are stored once, whoever uses them, and a picture
/// and its mirror image become a group of two sprites.
///
/// The members of a group must be neighbours, so no sprite has a number until all have been added. Until
/// then, frames refer to sprites by keys.
class SpriteTable {
public:
    using Key = int16_t;

    Key add(const Bitmap& picture, bool mirrored);

    const Bitmap& pictureOf(Key key) const { return m_pictures[key / kKeysPerPicture]; }
    static bool isMirrored(Key key) { return key % kKeysPerPicture != 0; }

    const std::vector<Bitmap>& pictures() const { return m_pictures; }
    std::vector<Sprite> sprites() const;

    /// Replaces the keys in the frames with sprite numbers, and adds the character that uses them. There
    /// must be no more than kSpriteCount sprites.
    Archetype resolve(Archetype archetype) const;

private:
    static constexpr int kKeysPerPicture = 2;

    std::vector<Bitmap> m_pictures;
    std::set<Key> m_keys;
};

} // namespace pack
