/*
 * Checks the effects that items carry: the text they show for a car, their lookup by class in a
 * collection, and the values they give by grade. The fixture adds effect texts and a grade config
 * to the shared hero content, then GameTest loads them all. Some effects are built in the test
 * body with a progression set by hand; others come from the loaded JSON, through a config type
 * declared here only to hold a collection.
 */
#include "meta/grades/extensions.h"

#include "app/progressions/progressions.h"
#include "economy/wallet/currency_config.h"
#include "meta/grades/extension_collection.h"
#include "meta/grades/grade_extensions.h"
#include "meta/heroes/heroes_content.h"
#include "meta/inventory/inventory_item.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A car of the tests' own: its effects read its level, and it says whether a next one exists.
class TestCar : public InventoryItem, public IEffectLevelSource {
public:
    // Level and cap are independent, so a test can put a car at its cap at whatever level it
    // likes.
    TestCar(int level, bool isAtCap) : _level(level), _isAtCap(isAtCap) {}
    int EffectLevel() const override { return _level; }
    bool IsAtLevelCap() const override { return _isAtCap; }

private:
    int _level;
    bool _isAtCap;
};

// Holds an authored collection, as an item config does.
class TestGradeEffects : public ConfigBase {
    // The reflected name is what "$type": "TestGradeEffects" in the JSON below refers to, so the
    // two must change together.
    REFLECTED(TestGradeEffects, ConfigBase)

public:
    ExtensionCollection Effects;
};
DESCRIBE(TestGradeEffects) {
    FIELD(Effects);
}

class EffectExtensionsTest : public GameTest {
protected:
    // The lambda is called on the spot because the base class takes the finished file map, and a
    // base is constructed before this constructor's body runs.
    EffectExtensionsTest()
        : GameTest([] {
              auto files = HeroesContent();
              // {0} receives the value as a signed percentage: 0.15 is shown as +15%.
              files["texts/english/effects.jsonc"] = R"({ "Effects/IncreaseSquadPower": "Power {0}",
                  "Effects/IncreaseCurrencyReward.Win.Cash": "Cash {0}" })";
              // A factor and a level cap by grade, and a collection that holds an effect for each.
              files["configs/test_grades.jsonc"] = R"({ "$assets": {
                  "test_coefs": { "$type": "CoefByGradeConfig", "Coefs": { "0": 1, "2": 1.5 } },
                  "test_caps": { "$type": "MaxLevelByGradeConfig", "MaxLevel": { "0": 10, "1": 20 } },
                  "test_by_grade": { "$type": "TestGradeEffects", "Effects": { "Extensions": [
                      { "$type": "CoefByGradeExtension", "CoefByGradeConfig": "test_coefs" },
                      { "$type": "MaxLevelByGradeExtension", "MaxLevelByGradeConfig": "test_caps" },
                      { "$type": "GradeExtension", "Extensions": { "1": { "Extensions": [
                          { "$type": "PowerHeroExtension", "Value": 7 } ] } } } ] } } } })";
              return files;
          }()) {}

    // GetInfo answers through its two out parameters. The text starts empty, so an effect that
    // writes nothing gives "", and the icon is dropped because only the wording is compared.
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
    // Same level as the other car, so the missing arrow part can only come from the cap.
    const TestCar topCar(2, true);
    EXPECT_EQ(Info(power, &car, false), "Power +15%");
    EXPECT_EQ(Info(power, &car, true), "Power +15% <sprite name=\"icon_arrow_8\"> <color=#7BE36B>+20%</color>");
    EXPECT_EQ(Info(power, &topCar, true), "Power +15%") << "at the cap";
    EXPECT_EQ(Info(power, nullptr, true), "") << "no car";
    // Without a progression the result is 0, not the 3600 passed in.
    EXPECT_DOUBLE_EQ(ReduceMissionTimeExtension{}.Calculate(3600, 2), 0) << "no curve";

    IncreaseCurrencyRewardExtension cash;
    // Both effects share one progression object, so the same car gives 15% in each.
    cash.Progression = power.Progression;
    cash.CurrencyConfig = &GameContent().Get<CurrencyConfig>("cash");
    // The condition and the currency together select the text
    // "Effects/IncreaseCurrencyReward.Win.Cash" from the fixture.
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

TEST_F(EffectExtensionsTest, EffectsByGradeReadTheirGradesFromContentAndGiveNothingForAGradeLeftOut) {
    const ExtensionCollection& effects = GameContent().Get<TestGradeEffects>("test_by_grade").Effects;
    const auto* coef = effects.TryGetExtension<CoefByGradeExtension>();
    const auto* cap = effects.TryGetExtension<MaxLevelByGradeExtension>();
    const auto* byGrade = effects.TryGetExtension<GradeExtension>();
    // All three lookups must succeed before the pointers are used; ASSERT leaves the test here if
    // one is null.
    ASSERT_TRUE(coef && cap && byGrade);
    EXPECT_FLOAT_EQ(coef->GetCoef(2), 1.5F);
    // Grade 1 lies between the listed 0 and 2, yet it is neither interpolated nor taken from a
    // neighbour: a missing key gives 0. The same holds past the end, as with grade 5 for the level
    // cap.
    EXPECT_FLOAT_EQ(coef->GetCoef(1), 0);
    EXPECT_EQ(cap->MaxLevel(1), 20);
    EXPECT_EQ(cap->MaxLevel(5), 0);
    // The JSON key "1" has become the number 1, and its value is a whole nested collection that is
    // searched like the outer one.
    const auto* power = byGrade->Extensions.at(1)->TryGetExtension<PowerHeroExtension>();
    ASSERT_NE(power, nullptr);
    EXPECT_DOUBLE_EQ(power->Value, 7);
}

}  // namespace
}  // namespace cr
