/*
 * Looks up sprites by key, within one dictionary or, through the static Find, across all
 * dictionaries of the content.
 */
#include "app/configs/sprite_dictionary.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"

namespace cr {

DESCRIBE(SpriteDictionary) {
    FIELD(Sprites);
}

const Sprite* SpriteDictionary::TryGet(std::string_view key) const {
    // The map's std::less<> lets a string_view be searched without building a std::string.
    const auto found = Sprites.find(key);
    return found == Sprites.end() ? nullptr : found->second;
}

const Sprite* SpriteDictionary::GetOr(std::string_view key, const Sprite* fallback) const {
    const Sprite* sprite = TryGet(key);
    return sprite ? sprite : fallback;
}

const Sprite* SpriteDictionary::Find(std::string_view key, const Sprite* fallback) {
    for (const SpriteDictionary* dictionary : GameContent().All<SpriteDictionary>()) {
        // A key whose sprite is null counts as missing here, so the search goes on.
        if (const Sprite* sprite = dictionary->TryGet(key)) {
            return sprite;
        }
    }
    return fallback;
}

}  // namespace cr
