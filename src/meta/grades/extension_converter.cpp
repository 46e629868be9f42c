/*
 * Turns sheet rows into effect objects. The described fields of ExtensionConverter have to be
 * filled before ConvertGeneric runs; it then compares the kind name with the known names and
 * builds the matching class from the fields that kind uses, ignoring the others. Kinds that differ
 * only in their class share Progressive, and one kind is made through reflection by ByClassName.
 * ExtensionCollectionConverter gathers the effects of several runs into one collection.
 */
#include "meta/grades/extension_converter.h"

#include "app/sheets/converters/progression_converter.h"
#include "economy/wallet/currency_converter.h"
#include "meta/grades/extensions.h"
#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(ExtensionConverter) {
    FIELD(_extensionType).Column("Extension");
    FIELD(_progressions).Column("").Converter<ProgressionConverter>();
    FIELD(_missionDifficulty).Column("").Converter<ScoutingMissionDifficultyConverter>();
    FIELD(_missionType).Column("Extension").Converter<ScoutingMissionTypeConverter>();
    FIELD(_missionResult).Column("MissionResult");
    FIELD(_reward);
    FIELD(_currencyType).Column("").Converter<CurrencyConverter>();
    FIELD(_transportCapacityIncrement).Column("TransportCapacityIncrement");
}

namespace {

// A run with too few progressions gives null here instead of a read past the end, so callers have
// to cope with an empty pointer.
std::shared_ptr<IProgression> At(const std::vector<std::shared_ptr<IProgression>>& progressions, size_t index) {
    return index < progressions.size() ? progressions[index] : nullptr;
}

// T needs a Progression member and has to be an IExtension. Progressions after the first are
// ignored, and with none the effect is still made, with an empty curve.
template <class T>
std::shared_ptr<IExtension> Progressive(const std::vector<std::shared_ptr<IProgression>>& progressions) {
    auto extension = std::make_shared<T>();
    extension->Progression = At(progressions, 0);
    return extension;
}

// A kind whose class lives with the feature it reads, made by its described name.
std::shared_ptr<IExtension> ByClassName(std::string_view name) {
    // A name may match several types. The first that can be created and is an IExtension wins; an
    // object that fails the cast is released and the search goes on.
    for (const Type* type : Type::Named(name)) {
        if (type->CanCreate()) {
            std::shared_ptr<Object> object = type->Create();
            if (auto extension = std::dynamic_pointer_cast<IExtension>(object)) {
                return extension;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<IExtension> ExtensionConverter::ConvertGeneric() {
    // The match is exact, case included, so a misspelt kind falls through every branch to the null
    // at the end.
    const std::string& kind = _extensionType;
    if (kind == "IncreaseTransportCapacity") {
        auto extension = std::make_shared<IncreaseTransportCapacityExtension>();
        extension->Increment = _transportCapacityIncrement;
        return extension;
    }
    if (kind == "IncreaseStrongestHeroPower") {
        return Progressive<IncreaseStrongestHeroPowerExtension>(_progressions);
    }
    if (kind == "ReduceMissionTime") {
        return Progressive<ReduceMissionTimeExtension>(_progressions);
    }
    if (kind == "MissionSuccessChanceModifier") {
        return Progressive<MissionSuccessChanceModifier>(_progressions);
    }
    if (kind == "IncreaseCurrencyReward") {
        auto extension = std::make_shared<IncreaseCurrencyRewardExtension>();
        extension->Progression = At(_progressions, 0);
        extension->CurrencyConfig = _currencyType;
        extension->MissionResultCondition = _missionResult;
        return extension;
    }
    if (kind == "MissionSuccessChanceModifierByType") {
        auto extension = std::make_shared<MissionSuccessChanceModifierByType>();
        extension->MissionType = _missionType;
        // Order matters: the first progression is for missions of the named type, the second for
        // the others. Both are read once at level 0 and kept as fixed numbers, so this effect does
        // not grow with a level. With one progression of 0.2, the chances become 0.2 and 0.
        const auto byType = At(_progressions, 0);
        const auto otherType = At(_progressions, 1);
        extension->AdditionalChanceByType = byType ? static_cast<float>(byType->GetValue(0)) : 0;
        extension->AdditionalChanceOtherType = otherType ? static_cast<float>(otherType->GetValue(0)) : 0;
        return extension;
    }
    if (kind == "AdditionalInvestorReward") {
        return ByClassName("AdditionalInvestorRewardExtension");
    }
    if (kind == "IncreaseExtraReward") {
        return Progressive<IncreaseExtraRewardExtension>(_progressions);
    }
    if (kind == "AdditionalReward") {
        auto extension = std::make_shared<AdditionalRewardExtension>();
        extension->MissionDifficulty = _missionDifficulty;
        extension->Reward = _reward;
        return extension;
    }
    if (kind == "IncreaseSquadPower") {
        return Progressive<IncreaseSquadPowerExtension>(_progressions);
    }
    return nullptr;
}

DESCRIBE(ExtensionCollectionConverter) {
    FIELD(_extensions).Column("").Delimiter("ExtensionNumber").Converter<ExtensionConverter>();
}

std::shared_ptr<ExtensionCollection> ExtensionCollectionConverter::ConvertGeneric() {
    auto collection = std::make_shared<ExtensionCollection>();
    // Copies the pointers, so the collection shares the effect objects with this converter.
    collection->Extensions = _extensions;
    return collection;
}

}  // namespace cr
