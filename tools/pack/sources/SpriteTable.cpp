/*
 * Stores each distinct picture once and gives it a key of twice its index, plus one for the mirror
 * image. The ordered key set decides the final sprite numbers, so resolve() must wait for the last
 * add(): a later key could still shift them.
 */
#include "SpriteTable.h"

#include <algorithm>

namespace pack {

SpriteTable::Key SpriteTable::add(const Bitmap& picture, bool mirrored) {
    const auto found = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const Bitmap& known) {
        return known.width == picture.width && known.pixels == picture.pixels;
    });
    // Worked out before push_back() invalidates `found`; for a new picture, end() already gives
    // its index. The third picture, mirrored, gets 2 * 2 + 1 = 5.
    const auto key = static_cast<Key>((found - m_pictures.begin()) * kKeysPerPicture + (mirrored ? 1 : 0));
    if (found == m_pictures.end())
        m_pictures.push_back(picture);
    m_keys.insert(key);
    return key;
}

std::vector<Sprite> SpriteTable::sprites() const {
    std::vector<Sprite> table;
    for (const Key key : m_keys) {
        Sprite sprite;
        sprite.image = static_cast<int16_t>(key / kKeysPerPicture);
        sprite.transform = isMirrored(key) ? Sprite::kMirrored : 0;
        // Both keys of a picture are neighbours in the set, so looking back one sprite is enough.
        if (!table.empty() && table.back().image == sprite.image) {
            sprite.groupSize = table.back().groupSize = kKeysPerPicture;
            sprite.groupPosition = 1;
        }
        table.push_back(sprite);
    }
    return table;
}

Archetype SpriteTable::resolve(Archetype archetype) const {
    Archetype::Character& used = archetype.characters.emplace_back();
    for (Archetype::Frame& frame : archetype.frames) {
        for (Archetype::Part& part : frame) {
            // The sprite number is the key's rank: keys 0, 1 and 4 become 0, 1 and 2.
            part.sprite = static_cast<int16_t>(std::distance(m_keys.begin(), m_keys.find(part.sprite)));
            used.set(part.sprite);
        }
    }
    return archetype;
}

} // namespace pack
