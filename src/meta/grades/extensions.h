#pragma once

#include <memory>
#include <string>

#include "app/configs/localized_text.h"
#include "app/progressions/i_progression.h"
#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/services/injected.h"
#include "engine/types/reflection.h"
#include "meta/grades/i_extension.h"
#include "meta/scouting/scouting_mission_type.h"

namespace cr {

class CurrencyConfig;
class IConfigProvider;
class IReward;

// How effect lines look: the seat icon and the colour of a next level's value.
class EffectsViewConfig : public Asset {
    REFLECTED(EffectsViewConfig, Asset)

public:
    const Sprite* TransportCapacityIcon = nullptr;
    Color BuffColor = Color::White();
};

// The effect kinds of boosters and cars. A mission reads their values; here they hold them and describe themselves.
// The investor's extra reward, "AdditionalInvestorReward", is declared beside the investor as
// AdditionalInvestorRewardExtension.

// Extra hero seats of a car.
class IncreaseTransportCapacityExtension : public Object, public IExtension {
    REFLECTED(IncreaseTransportCapacityExtension, Object)

public:
    int Increment = 0;

    // "Effects/IncreaseTransportCapacity" with Increment, and the seat icon.
    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;

private:
    Injected<IConfigProvider> _configProvider;
};

// An effect whose size follows a curve over the item's level.
class ProgressiveModifierExtension : public Object, public IExtension {
    REFLECTED(ProgressiveModifierExtension, Object)

public:
    std::shared_ptr<IProgression> Progression;

    // The curve at the level, times the value.
    double Calculate(double value, int level) const;
    // The curve at the level; 0 without a curve.
    double ValueAt(int level) const;

protected:
    // The car effect line: the term filled with the sign and the value at the car's level in percent, and with the
    // next level's value when asked, there is a next level and it differs. Empty for an item that is no car.
    void GetTransportItemEffectInfoString(const InventoryItem* item, bool includeNextValue, std::string_view term,
                                          std::string_view sign, std::string& text) const;
};

// More power for the strongest hero. Nothing reads it yet.
class IncreaseStrongestHeroPowerExtension : public ProgressiveModifierExtension {
    REFLECTED(IncreaseStrongestHeroPowerExtension, ProgressiveModifierExtension)
};

// A shorter mission: the curve gives the share of the time taken off.
class ReduceMissionTimeExtension : public ProgressiveModifierExtension {
    REFLECTED(ReduceMissionTimeExtension, ProgressiveModifierExtension)

public:
    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;
};

// A higher win chance, for boosters.
class MissionSuccessChanceModifier : public ProgressiveModifierExtension {
    REFLECTED(MissionSuccessChanceModifier, ProgressiveModifierExtension)
};

// More of one currency in the reward of a mission that ends as MissionResultCondition says.
class IncreaseCurrencyRewardExtension : public ProgressiveModifierExtension {
    REFLECTED(IncreaseCurrencyRewardExtension, ProgressiveModifierExtension)

public:
    const cr::CurrencyConfig* CurrencyConfig = nullptr;
    ScoutingMissionResultCondition MissionResultCondition = ScoutingMissionResultCondition::Null;

    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;
};

// A win chance added to missions of its type, and another to the other types.
class MissionSuccessChanceModifierByType : public Object, public IExtension {
    REFLECTED(MissionSuccessChanceModifierByType, Object)

public:
    const ScoutingMissionType* MissionType = nullptr;
    float AdditionalChanceByType = 0;
    float AdditionalChanceOtherType = 0;
};

// A larger extra reward.
class IncreaseExtraRewardExtension : public ProgressiveModifierExtension {
    REFLECTED(IncreaseExtraRewardExtension, ProgressiveModifierExtension)

public:
    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;
};

// An extra reward for missions of a difficulty.
class AdditionalRewardExtension : public Object, public IExtension {
    REFLECTED(AdditionalRewardExtension, Object)

public:
    const ScoutingMissionDifficulty* MissionDifficulty = nullptr;
    std::shared_ptr<IReward> Reward;

    // "Effects/AdditionalReward" with the amount, and the reward's icon.
    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;
};

// More squad power.
class IncreaseSquadPowerExtension : public ProgressiveModifierExtension {
    REFLECTED(IncreaseSquadPowerExtension, ProgressiveModifierExtension)

public:
    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;
};

// Effect classes that an authored collection may hold; nothing in the game reads them.
class BaseDoubleValueExtension : public Object, public IExtension {
    REFLECTED(BaseDoubleValueExtension, Object)

public:
    double Value = 0;
};

class PowerHeroExtension : public BaseDoubleValueExtension {
    REFLECTED(PowerHeroExtension, BaseDoubleValueExtension)
};

}  // namespace cr
