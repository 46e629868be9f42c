#pragma once

#include <string>

namespace cr {

class InventoryItem;
class Sprite;

// An effect that a booster or a car has on a scouting mission. It describes itself for the item windows.
class IExtension {
public:
    virtual ~IExtension() = default;

    // The effect's line for an item, with the next level's value where asked and there is one, and an optional
    // icon. By default neither.
    virtual void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                         const Sprite*& icon) const {
        text.clear();
        icon = nullptr;
        (void)item;
        (void)includeNextValue;
    }
};

// What a car tells its effects: the level their curves read and whether there is a next one. A car implements it;
// effects whose line is for cars only give none for other items.
class IEffectLevelSource {
public:
    virtual ~IEffectLevelSource() = default;

    virtual int EffectLevel() const = 0;
    virtual bool IsAtLevelCap() const = 0;
};

}  // namespace cr
