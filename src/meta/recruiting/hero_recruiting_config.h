#pragma once

#include <string>
#include <vector>

#include "app/configs/config_base.h"
#include "app/sheets/online_config_base.h"
#include "economy/wallet/currency_amount.h"

namespace cr {

class LootBoxConfig;
class Sprite;

// A recruiting box: the loot box that it opens, how often a day it opens for free and how long between two free
// opens, and its price in keys otherwise. Its numbers come from the "HeroRecruiting" sheet.
class HeroRecruitingConfig : public OnlineConfigBase {
    REFLECTED(HeroRecruitingConfig, OnlineConfigBase)

public:
    // Found by the "TargetLootbox" cell, which names the box's LootboxID; content without a sheet names the box.
    const LootBoxConfig* TargetLootbox = nullptr;
    // The term of its name.
    std::string BoxName;
    int MaxOpenInDay = 0;
    // Seconds between two free opens, and the length of the period after which the free opens come back.
    int CooldownNextFree = 0;
    int CooldownUpdate = 0;
    const Sprite* ImageHero = nullptr;
    // The price of one paid open.
    cr::CurrencyAmount CurrencyAmount;

    void CompleteLoad() override;

private:
    std::string _targetLootbox;
};

// Every recruiting box of the game.
class HeroRecruitingCollection : public ConfigBase {
    REFLECTED(HeroRecruitingCollection, ConfigBase)

public:
    std::vector<const HeroRecruitingConfig*> Configs;
};

}  // namespace cr
