#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/asset.h"

namespace cr {

class Sprite;

// The icons that code asks for by a key of its own, such as a quest kind's icon, so that content chooses the picture.
// IConfigProvider::Get<SpriteDictionary> gives it.
class SpriteDictionary : public Asset {
    REFLECTED(SpriteDictionary, Asset)

public:
    std::map<std::string, const Sprite*, std::less<>> Sprites;

    // Null for a key that content does not give.
    const Sprite* TryGet(std::string_view key) const;
    // The same, or the fallback.
    const Sprite* GetOr(std::string_view key, const Sprite* fallback) const;

    // The sprite of the game's dictionary, or the fallback where content has no dictionary or no such key.
    static const Sprite* Find(std::string_view key, const Sprite* fallback = nullptr);
};

}  // namespace cr
