/*
 * Gathers a character's stat elements and finds them by config. Construct collects them first, so
 * that Initialize can then overwrite the health and power among them from the level table. Configs
 * are compared by address, so two assets with the same name are different stats.
 */
#include "world/characters/stats/stats_container_ability.h"

#include "world/characters/stats/levels_config.h"

namespace cr {

DESCRIBE(StatsContainerAbility) {
    FIELD(_useLevelSetup);
    FIELD(_levelsSetup);
}

StatElement* StatsContainerAbility::GetStatByConfig(const StatConfig* config) const {
    // The first match wins if two elements share a config, and destroyed elements are skipped.
    const auto found = std::ranges::find_if(
        _statElements, [&](const StatElement* element) { return element && element->Config == config; });
    return found == _statElements.end() ? nullptr : found->Get();
}

bool StatsContainerAbility::TryGetStatByConfig(const StatConfig* config, StatElement*& element) const {
    element = GetStatByConfig(config);
    return element != nullptr;
}

Stat* StatsContainerAbility::StatOf(const Character& character, const StatConfig* config) {
    const auto* stats = character.GetAbility<StatsContainerAbility>();
    StatElement* element = nullptr;
    return stats && stats->TryGetStatByConfig(config, element) ? &element->Stat : nullptr;
}

void StatsContainerAbility::Validate() const {
    // Initialize uses the table without a null test and relies on this rule.
    Require(!_useLevelSetup || _levelsSetup, "UseLevelSetup needs a LevelsSetup");
}

void StatsContainerAbility::Construct() {
    const std::vector<StatElement*> elements = GetComponentsInChildren<StatElement>();
    _statElements.assign(elements.begin(), elements.end());
}

void StatsContainerAbility::Initialize() {
    if (!_useLevelSetup) {
        return;
    }
    // A level without a row leaves the base values as they were.
    if (const std::optional<LevelStepSetup> setup = _levelsSetup->TryGetLevelStepSetup(Unit().Level)) {
        Seed(_levelsSetup->HealthConfig, setup->Health);
        Seed(_levelsSetup->PowerConfig, setup->Power);
    }
}

void StatsContainerAbility::Seed(const StatConfig* config, int value) {
    if (StatElement* element = GetStatByConfig(config)) {
        // Written directly, so OnChange is not raised; a config without an element is passed over.
        element->Stat.BaseValue = static_cast<float>(value);
    }
}

}  // namespace cr
