/*
 * Builds a map from content path to file text that holds a small, complete set of heroes for
 * tests. The sheets give the numbers, and the JSON assets bind to their rows through
 * OnlineConfigId; the texts give the names shown. The map is returned by value, so a fixture can
 * pass it straight on to GameTest or first add files of its own. Tests in several files expect
 * exact results from these cells, such as prices, caps and power, so a changed number here has to
 * be followed there. The function is inline because more than one test source includes this
 * header.
 */
#pragma once

#include <map>
#include <string>

namespace cr {

// Two heroes of the tests' own: A opens with 25 tokens held in large stacks, B with 25 tokens held in stacks of 10.
// Both start at level cap 10, gain 5 levels per star part, have 5 parts to a star and 3 stars, and pay 5, 10 and
// 15 tokens for the parts of each star; a level costs 10 more cash per level.
inline std::map<std::string, std::string> HeroesContent() {
    // A row with an empty ID goes on with the hero above: the two after Hero_A add only the part
    // prices 10 and 15. Power is 100, plus 10 a level and 20 a star part, so level 2 with one part
    // gives 140. The next level costs 10 plus 10 for each level held, which makes 50 at stored
    // level 4. A token finds its hero through TargetConfig. A stack of token_a can hold the 25
    // that opening takes; a stack of token_b stops at 10.
    return {
        {"sheets/Heroes.csv",
         "ID,LocalizationKey,MissionType,Grade,TokensToOpen,PricePart,LevelPowerProgressionByLevelType,"
         "LevelPowerProgressionByLevelValue,LevelPowerProgressionByPartsStarType,LevelPowerProgressionBase,"
         "LevelPowerProgressionByPartsStarValue,LevelPriceProgressionType,LevelPriceProgressionBase,"
         "LevelPriceProgressionValue,MinLevel,MaxStars,PartsStar,LevelForHomeLevel\n"
         "Hero_A,Heroes/A,muscle,0,25,5,ArithmeticProgression,10,ArithmeticProgression,100,20,ArithmeticProgression,10,"
         "10,10,3,5,5\n"
         ",,,,,10,,,,,,,,,,,,\n"
         ",,,,,15,,,,,,,,,,,,\n"
         "Hero_B,Heroes/B,muscle,1,25,5,ArithmeticProgression,10,ArithmeticProgression,100,20,ArithmeticProgression,10,"
         "10,10,3,5,5\n"},
        {"sheets/HeroTokens.csv", "ID,LocalizationKey,Grade\nToken_A,HeroTokens/A,0\nToken_B,HeroTokens/B,1\n"},
        {"texts/english/heroes.jsonc", R"({ "Heroes/A": "A", "Heroes/B": "B", "HeroTokens/A": "A token",
            "HeroTokens/B": "B token", "Grades/Common": "Common" })"},
        {"configs/inventory.jsonc",
         R"({ "$type": "InventoryConfig", "InventoryItems": ["hero_a", "hero_b", "token_a", "token_b"] })"},
        // The game's boosters and missions are of the game's mission types, which these heroes replace.
        {"configs/scouting/boosters.jsonc", R"({ "$assets": {} })"},
        {"configs/scouting/missions.jsonc", R"({ "$assets": {
            "scouting_missions": { "$type": "ScoutingMissionsListConfig", "List": [] },
            "scouting_settings": { "$type": "ScoutingMissionsManagerSettings", "ActivationCondition": "All",
                                   "CannotStartMissionMessage": "Missions/AllSlotsTaken",
                                   "MainMissionsListConfig": "scouting_missions", "ExpCurrency": "cash" } } })"},
        {"configs/heroes/heroes.jsonc", R"({ "$assets": {
            "heroes_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "Heroes" },
            "hero_tokens_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "HeroTokens" },
            "default_hero": { "$type": "DefaultHeroItemConfig", "CurrencyUpgrade": "cash",
                              "HomeConfig": "configs/businesses/old_quarter/home" },
            "heroes_manager": { "$type": "HeroesManagerConfig" },
            "effects_view": { "$type": "EffectsViewConfig", "TransportCapacityIcon": "icons/crew", "BuffColor": "#7BE36B" },
            "grade_common": { "$type": "GradeTypeConfig", "KeyLocalize": "Grades/Common" },
            "hero_grades": { "$type": "HeroOrderGradesTypeConfig", "GradeTypeConfigs": ["grade_common", "grade_common"] },
            "muscle": { "$type": "ScoutingMissionType" },
            "hero_a": { "$type": "HeroItemConfig", "OnlineConfigSheet": "heroes_sheet", "OnlineConfigId": "Hero_A",
                        "IsUnique": true, "DefaultConfig": "default_hero",
                        "FactorIncomeProgression": { "$type": "ArithmeticProgression", "BaseValue": 1, "Delta": 0.5 } },
            "hero_b": { "$type": "HeroItemConfig", "OnlineConfigSheet": "heroes_sheet", "OnlineConfigId": "Hero_B",
                        "IsUnique": true, "DefaultConfig": "default_hero" },
            "token_a": { "$type": "HeroTokenItemConfig", "OnlineConfigSheet": "hero_tokens_sheet", "OnlineConfigId": "Token_A",
                         "MaxStackCount": 1000, "TargetConfig": "hero_a" },
            "token_b": { "$type": "HeroTokenItemConfig", "OnlineConfigSheet": "hero_tokens_sheet", "OnlineConfigId": "Token_B",
                         "MaxStackCount": 10, "TargetConfig": "hero_b" },
            "heroes_collection": { "$type": "HeroesCollection", "Configs": ["hero_a", "hero_b"] },
            // The game's shop and gifts hand out the tokens of two of its heroes, which these stand in for.
            "token_newsboy": { "$type": "HeroTokenItemConfig", "TargetConfig": "hero_a" },
            "token_gambler": { "$type": "HeroTokenItemConfig", "TargetConfig": "hero_b" } } })"}};
}

}  // namespace cr
