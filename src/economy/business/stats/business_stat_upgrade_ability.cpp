/*
 * Raises one stat of the location's workers by the value of a business parameter. Initialize looks
 * the parameter up and registers two listeners, one for characters and one for the parameter's
 * level, and both lead to UpdateWorker, which hands this object to the stat as a modifier.
 * ModifyValue reads the parameter at the time of the call, so a new level needs no new modifier.
 */
#include "economy/business/stats/business_stat_upgrade_ability.h"

#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/workers/workers_extensions.h"
#include "framework/filters/unit_manager.h"
#include "world/characters/character.h"
#include "world/characters/stats/stats_container_ability.h"

namespace cr {

DESCRIBE(BusinessStatUpgradeAbility) {
    FIELD(_statParameterConfig).Named("statParameterConfig").Required();
    FIELD(_statConfig).Named("statConfig").Required();
}

float BusinessStatUpgradeAbility::ModifyValue(float value) {
    // Without a parameter the value passes through unchanged. With a parameter value of 2, a stat
    // of 5 becomes 7.
    const Parameter* parameter = _statParameter;
    return parameter ? value + static_cast<float>(parameter->Value()) : value;
}

void BusinessStatUpgradeAbility::Initialize() {
    Base::Initialize();
    const auto* container = GetAbility<ParameterContainerAbility>();
    _statParameter = container ? container->TryGetParameter(_statParameterConfig) : nullptr;
    // A business without this parameter has no bonus to give, so it registers no listeners.
    if (!_statParameter) {
        return;
    }
    _unitManager
        ->AddInitializedCallback<Character>(this,
                                            [this](Character& character) {
                                                if (WorkersExtensions::IsWorker(character)) {
                                                    UpdateWorker(character);
                                                }
                                            })
        .AddTo(_disposable);
    _statParameter->OnLevelChanged.AddListener(this, &BusinessStatUpgradeAbility::UpdateWorkers)
        .WithInvoke()
        .AddTo(_disposable);
}

// The modifiers stay on the workers' stats; they stop counting once this ability is gone.
void BusinessStatUpgradeAbility::Dispose() {
    // Ends both listeners, which call into this object, before the base is taken down.
    _disposable.Dispose();
    Base::Dispose();
}

void BusinessStatUpgradeAbility::UpdateWorkers() {
    for (Character& character : _unitManager->GetUnits<Character>()) {
        if (WorkersExtensions::IsWorker(character)) {
            UpdateWorker(character);
        }
    }
}

// A stat holds a modifier once, so a worker that has the bonus already is left as it is.
void BusinessStatUpgradeAbility::UpdateWorker(Character& character) {
    const auto* stats = character.GetAbility<StatsContainerAbility>();
    // A character without a stats container, or whose container lacks this stat, is passed over.
    if (StatElement* element = stats ? stats->GetStatByConfig(_statConfig) : nullptr) {
        element->Stat.AddModifier(*this);
    }
}

}  // namespace cr
