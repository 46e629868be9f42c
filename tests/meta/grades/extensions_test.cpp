#include "meta/grades/extensions.h"

#include "app/progressions/progressions.h"
#include "economy/wallet/currency_config.h"
#include "meta/grades/extension_collection.h"
#include "meta/heroes/heroes_content.h"
#include "meta/inventory/inventory_item.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A car of the tests' own: its effects read its level, and it says whether a next one exists.
class TestCar : public InventoryItem, public IEffectLevelSource {
public:
    TestCar(int level, bool isAtCap) : _level(level), _isAtCap(isAtCap) {}
    int EffectLevel() const override { return _level; }
    bool IsAtLevelCap() const override { return _isAtCap; }

private:
    int _level;
    bool _isAtCap;
};

class EffectExtensionsTest : public GameTest {
protected:
    EffectExtensionsTest()
        : GameTest([] {
              auto files = HeroesContent();
              files["texts/english/effects.jsonc"] = R"({ "Effects/IncreaseSquadPower": "Power {0}",
                  "Effects/IncreaseCurrencyReward.Win.Cash": "Cash {0}" })";
              return files;
          }()) {}

    static std::string Info(const IExtension& extension, const InventoryItem* item, bool includeNext) {
        std::string text;
        const Sprite* icon = nullptr;
        extension.GetInfo(item, includeNext, text, icon);
        return text;
    }
};

TEST_F(EffectExtensionsTest, ACarsEffectLineShowsItsLevelsValueAndTheNextOneWhileThereIsOne) {
    IncreaseSquadPowerExtension power;
    // 0.05 a level from 0.05: 0.15 at level 2, 0.2 at level 3.
    power.Progression = std::make_shared<ArithmeticProgression>(0.05, 0.05);
    const TestCar car(2, false);
    const TestCar topCar(2, true);
    EXPECT_EQ(Info(power, &car, false), "Power +15%");
    EXPECT_EQ(Info(power, &car, true), "Power +15% <sprite name=\"icon_arrow_8\"> <color=#7BE36B>+20%</color>");
    EXPECT_EQ(Info(power, &topCar, true), "Power +15%") << "at the cap";
    EXPECT_EQ(Info(power, nullptr, true), "") << "no car";
    EXPECT_DOUBLE_EQ(ReduceMissionTimeExtension{}.Calculate(3600, 2), 0) << "no curve";

    IncreaseCurrencyRewardExtension cash;
    cash.Progression = power.Progression;
    cash.CurrencyConfig = &GameContent().Get<CurrencyConfig>("cash");
    cash.MissionResultCondition = ScoutingMissionResultCondition::Win;
    EXPECT_EQ(Info(cash, &car, false), "Cash +15%");
}

TEST_F(EffectExtensionsTest, ACollectionFindsAnEffectByItsExactClass) {
    ExtensionCollection collection;
    collection.Extensions.push_back(std::make_shared<IncreaseSquadPowerExtension>());
    EXPECT_TRUE(collection.HasExtension<IncreaseSquadPowerExtension>());
    EXPECT_FALSE(collection.HasExtension<ReduceMissionTimeExtension>());
    EXPECT_FALSE(collection.HasExtension<ProgressiveModifierExtension>()) << "a base class finds none";
}

}  // namespace
}  // namespace cr
