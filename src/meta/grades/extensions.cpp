/*
 * Lets effects compute their values and write their own text line and icon. Effects that follow a
 * curve go through ValueAt, which reads the curve at a level. Most of their GetInfo methods pass a
 * translation key and a sign to GetTransportItemEffectInfoString, which finds the item's level,
 * formats the percentage and fills the translated text. Effects with a fixed amount format it
 * directly and can supply an icon.
 */
#include "meta/grades/extensions.h"

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/effects_formatter.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "meta/inventory/inventory_item.h"
#include "meta/rewards/i_reward.h"

namespace cr {

DESCRIBE(EffectsViewConfig) {
    FIELD(TransportCapacityIcon).Required();
    FIELD(BuffColor);
}

DESCRIBE(IncreaseTransportCapacityExtension) {
    FIELD(Increment);
}

void IncreaseTransportCapacityExtension::GetInfo(const InventoryItem*, bool, std::string& text,
                                                 const Sprite*& icon) const {
    text = Format(Translate("Effects/IncreaseTransportCapacity"), Increment);
    icon = _configProvider->Get<EffectsViewConfig>().TransportCapacityIcon;
}

DESCRIBE(ProgressiveModifierExtension) {
    FIELD(Progression);
}

double ProgressiveModifierExtension::ValueAt(int level) const {
    return Progression ? Progression->GetValue(level) : 0;
}

// Gives the share itself and not the value with the share added: a curve value of 0.1 and a value
// of 200 give 20. Without a curve the result is 0.
double ProgressiveModifierExtension::Calculate(double value, int level) const {
    return ValueAt(level) * value;
}

void ProgressiveModifierExtension::GetTransportItemEffectInfoString(const InventoryItem* item, bool includeNextValue,
                                                                    std::string_view term, std::string_view sign,
                                                                    std::string& text) const {
    // InventoryItem is not tied to IEffectLevelSource by type, so the cast has to look at the real
    // object. A null item also ends up in the branch below.
    const auto* car = dynamic_cast<const IEffectLevelSource*>(item);
    if (!car) {
        // The caller's string may still hold another effect's line, so it is emptied and not left
        // alone.
        text.clear();
        return;
    }
    const int level = car->EffectLevel();
    // Curves hold fractions and the line shows percent: 0.15 becomes 15.
    const double value = ValueAt(level) * 100;
    std::string line = EffectsFormatter::ToEffectPercentString(value, sign);
    // The cap is checked before the curve is read at level + 1, so no value is shown for a level
    // the car cannot reach.
    if (includeNextValue && !car->IsAtLevelCap()) {
        const double next = ValueAt(level + 1) * 100;
        // A flat stretch of the curve shows one number, without an arrow to the same number. With
        // 0.1 now and 0.15 next, the line holds 10, the arrow and 15 in the buff colour.
        if (next != value) {
            line += " <sprite name=\"icon_arrow_8\"> " +
                    EffectsFormatter::ToEffectPercentString(next, GetConfig<EffectsViewConfig>().BuffColor, sign);
        }
    }
    text = Format(Translate(term), line);
}

DESCRIBE(IncreaseStrongestHeroPowerExtension) {}
DESCRIBE(MissionSuccessChanceModifier) {}

DESCRIBE(ReduceMissionTimeExtension) {}

void ReduceMissionTimeExtension::GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                                         const Sprite*& icon) const {
    // The minus is only passed on for the text; the value read from the curve is not negated.
    GetTransportItemEffectInfoString(item, includeNextValue, "Effects/ReduceMissionTime", "-", text);
    icon = nullptr;
}

DESCRIBE(IncreaseCurrencyRewardExtension) {
    FIELD(CurrencyConfig);
    FIELD(MissionResultCondition);
}

void IncreaseCurrencyRewardExtension::GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                                              const Sprite*& icon) const {
    // Indexed by the number of the enum value, so the names have to stay in the enum's order and a
    // new enum value needs an entry here. The names are also part of the translation keys.
    static constexpr const char* results[] = {"Null", "Win", "Lose"};
    // The key is built from the result and the currency's Guid, so each pair has its own text. For
    // Win it is "Effects/IncreaseCurrencyReward.Win." followed by the Guid.
    const std::string term = std::string("Effects/IncreaseCurrencyReward.") +
                             results[static_cast<int>(MissionResultCondition)] + "." +
                             (CurrencyConfig ? CurrencyConfig->Guid.Value : std::string());
    GetTransportItemEffectInfoString(item, includeNextValue, term, "+", text);
    icon = nullptr;
}

DESCRIBE(MissionSuccessChanceModifierByType) {
    FIELD(MissionType);
    FIELD(AdditionalChanceByType);
    FIELD(AdditionalChanceOtherType);
}

DESCRIBE(IncreaseExtraRewardExtension) {}

void IncreaseExtraRewardExtension::GetInfo(const InventoryItem* item, bool, std::string& text,
                                           const Sprite*& icon) const {
    icon = nullptr;
    const auto* car = dynamic_cast<const IEffectLevelSource*>(item);
    // Shows the current level alone, whatever the caller asked about the next value. A curve value
    // of 0.25 is printed as 25 with no decimals.
    text = car ? Format(Translate("Effects/IncreaseExtraReward"), FormatNumber(ValueAt(car->EffectLevel()) * 100, "F0"))
               : std::string();
}

DESCRIBE(AdditionalRewardExtension) {
    FIELD(MissionDifficulty);
    FIELD(Reward);
}

void AdditionalRewardExtension::GetInfo(const InventoryItem*, bool, std::string& text, const Sprite*& icon) const {
    if (!Reward) {
        text.clear();
        icon = nullptr;
        return;
    }
    text = Format(Translate("Effects/AdditionalReward"), FormatNumber(Reward->GetValue(), "F0"));
    // The icon part is optional in the reward's config; without it the text stays and the icon is
    // null.
    const auto* mainIcon = Reward->GetConfig().TryGet<parts::MainIcon>();
    icon = mainIcon ? mainIcon->Value : nullptr;
}

DESCRIBE(IncreaseSquadPowerExtension) {}

void IncreaseSquadPowerExtension::GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                                          const Sprite*& icon) const {
    GetTransportItemEffectInfoString(item, includeNextValue, "Effects/IncreaseSquadPower", "+", text);
    icon = nullptr;
}

DESCRIBE(BaseDoubleValueExtension) {
    FIELD(Value);
}

DESCRIBE(PowerHeroExtension) {}

}  // namespace cr
