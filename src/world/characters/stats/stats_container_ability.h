#pragma once

#include <vector>

#include "world/characters/character.h"
#include "world/characters/stats/stat_element.h"

namespace cr {

class LevelsConfig;

// A character's stats: the elements at and below this object. It can seed health and power from the level.
// In a template it comes before the abilities that look for a stat when they are constructed.
class StatsContainerAbility : public Ability<Character> {
    REFLECTED(StatsContainerAbility, Ability<Character>)

public:
    const std::vector<Handle<StatElement>>& StatElements() const { return _statElements; }
    // Null when the character has no such stat.
    StatElement* GetStatByConfig(const StatConfig* config) const;
    // The same as a question: false, and the element null, when there is none.
    bool TryGetStatByConfig(const StatConfig* config, StatElement*& element) const;
    // The character's stat of the config; null when it has no stats or no such stat.
    static Stat* StatOf(const Character& character, const StatConfig* config);

    void Validate() const override;

private:
    void Construct() override;
    void Initialize() override;
    void Seed(const StatConfig* config, int value);

    std::vector<Handle<StatElement>> _statElements;
    bool _useLevelSetup = false;
    const LevelsConfig* _levelsSetup = nullptr;
};

}  // namespace cr
