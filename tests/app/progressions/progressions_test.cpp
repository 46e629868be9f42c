/*
 * Checks the values of arithmetic, geometric and composite curves, made by the factory or read
 * from JSON.
 */
#include "app/progressions/progressions.h"

#include "support/engine_test.h"

namespace cr {

class CurveHolder : public Asset {
    REFLECTED(CurveHolder, Asset)

public:
    std::vector<std::shared_ptr<IProgression>> Curves;
};
DESCRIBE(CurveHolder) {
    FIELD(Curves);
}

namespace {

using ProgressionsTest = EngineTest;

TEST_F(ProgressionsTest, TheFactoryMakesTheTwoSimpleCurves) {
    EXPECT_EQ(ProgressionFactory::CreateProgression("ArithmeticProgression", 10, 2)->GetValue(-1), 8);
    const auto geometric = ProgressionFactory::CreateProgression("GeometricProgression", 100, 1.5);
    EXPECT_EQ(geometric->GetValue(2), 225);
    // With two arguments the first replaces the base value and the second is the level: 4 * 1.5^3
    // = 13.5.
    EXPECT_EQ(geometric->GetValue(4, 3), 13.5);
    // Names are matched by case, and an unknown one gives null.
    EXPECT_EQ(ProgressionFactory::CreateProgression("arithmeticProgression", 10, 2), nullptr);
}

TEST_F(ProgressionsTest, ACompositeGoesOnFromEachBorderAndEndsFlat) {
    LoadContent({{"curves.jsonc", R"({ "$type": "CurveHolder", "Curves": [
        { "$type": "CompositeProgression", "baseValue": 10, "borders": [
            { "Value": 5, "Processor": { "$type": "ArithmeticProgression", "baseValue": 999, "delta": 2 } },
            { "Value": 10, "Processor": { "$type": "GeometricProgression", "delta": 2 } } ] },
        { "$type": "CompositeProgression" },
        { "$type": "CompositeProgression", "borders": [ { "Value": 5 } ] } ] })"}});
    const auto& curves = GameContent().Get<CurveHolder>("curves").Curves;
    // Levels 0 to 4 follow 10 + 2 * level, ignoring the processor's own baseValue of 999. The next
    // stretch goes on from the 18 at level 4: level 5 gives 18 * 2 and level 9 gives 18 * 2^5 =
    // 576, which then holds for every tested level beyond.
    for (const auto& [level, value] : {std::pair{0, 10}, {3, 16}, {4, 18}, {5, 36}, {8, 288}, {9, 576}, {50, 576}}) {
        EXPECT_EQ(curves[0]->GetValue(level), value) << level;
    }
    // A composite without borders, or with a border that lacks a processor, gives NaN and does not
    // throw.
    EXPECT_TRUE(std::isnan(curves[1]->GetValue(0)));
    EXPECT_TRUE(std::isnan(curves[2]->GetValue(0)));
}

}  // namespace
}  // namespace cr
