/*
 * Pins the results of the small helper functions for comparisons, numbers, text, colours, lists,
 * scene objects, vectors and layers, mostly at their edges: ties, empty input, null, overflow and
 * reversed bounds. Tests that create objects or expect logged errors use the engine fixture, and
 * the purely arithmetic ones run without it.
 */
#include "app/utilities/collection_extensions.h"
#include "app/utilities/color_extensions.h"
#include "app/utilities/comparison_result.h"
#include "app/utilities/functional_extensions.h"
#include "app/utilities/layer_extensions.h"
#include "app/utilities/list_extensions.h"
#include "app/utilities/math_extensions.h"
#include "app/utilities/scene_object_extensions.h"
#include "app/utilities/string_extensions.h"
#include "app/utilities/vector_extensions.h"
#include "support/engine_test.h"

namespace cr {
namespace {

using ExtensionsTest = EngineTest;

TEST(ComparisonTest, OperatorsAcceptTheirOutcomes) {
    using enum ComparisonResultFull;
    // The last row casts a raw 9 to the enum and expects it to accept nothing, as None does,
    // rather than throw.
    const std::vector<std::tuple<ComparisonResultFull, bool, bool, bool>> cases{
        // operator, accepts less, equal, greater
        {None, false, false, false},
        {Less, true, false, false},
        {LessOrEquals, true, true, false},
        {Equals, false, true, false},
        {GreaterOrEquals, false, true, true},
        {Greater, false, false, true},
        {static_cast<ComparisonResultFull>(9), false, false, false},
    };
    for (const auto& [comparison, less, equal, greater] : cases) {
        // The values -3, 0 and 8 stand for a comparer's result, where the sign counts and the size
        // does not.
        EXPECT_EQ(ComparisonExtensions::ResultIs(-3, comparison), less) << static_cast<int>(comparison);
        EXPECT_EQ(ComparisonExtensions::ResultIs(0, comparison), equal) << static_cast<int>(comparison);
        EXPECT_EQ(ComparisonExtensions::ResultIs(8, comparison), greater) << static_cast<int>(comparison);
    }
    EXPECT_EQ(ComparisonExtensions::ToComparisonResult(None), ComparisonResult::None);
    EXPECT_EQ(ComparisonExtensions::ToComparisonResult(GreaterOrEquals),
              ComparisonResult::Greater | ComparisonResult::Equals);
}

TEST(NumberExtensionsTest, RoundingAndScales) {
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(MathExtensions::RoundToInt(0.5f), 0);
    EXPECT_EQ(MathExtensions::RoundToInt(1.5f), 2);
    EXPECT_EQ(MathExtensions::RoundToInt(-2.5f), -2);
    // An empty range gives 1 instead of a division by zero. Otherwise the result is (value - min)
    // / (max - min) without clamping, so 9 in 3..7 gives 6 / 4 = 1.5.
    EXPECT_EQ(MathExtensions::Normalize(5, 3, 3), 1);
    EXPECT_EQ(MathExtensions::Normalize(3, 3, 7), 0);
    EXPECT_EQ(MathExtensions::Normalize(9, 3, 7), 1.5f);
    EXPECT_EQ(MathExtensions::Fibonacci(10), 55);
    EXPECT_EQ(MathExtensions::Factorial(0), 1);
    // 13! is 6227020800, and taking off 2^32 = 4294967296 leaves 1932053504.
    EXPECT_EQ(MathExtensions::Factorial(13), 1932053504);  // wrapped, as 32 bits do
    EXPECT_TRUE(std::isnan(DoubleExtensions::Clamp(std::nan(""), 0, 1)));
    EXPECT_THROW(DoubleExtensions::Clamp(0, 2, 1), std::invalid_argument);
}

TEST_F(ExtensionsTest, TextsMatchAndFormat) {
    EXPECT_EQ(StringExtensions::LevenshteinDistance("flaw", "lawn"), 2);
    EXPECT_EQ(StringExtensions::LevenshteinDistance("", "abc"), 3);
    EXPECT_EQ(StringExtensions::LevenshteinDistance("kitten", "sitting"), 3);
    // "bank" is one substitution away from "band", while "bar" needs two edits and "banner" three.
    EXPECT_EQ(StringExtensions::GetMostlyMatch({"bar", "bank", "banner"}, "band"), "bank");
    // Nothing here starts with "abc", and the whole list comes back rather than an empty one.
    EXPECT_EQ(StringExtensions::GetAllWithPrefix({"x", "y", "z"}, "abc"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(StringExtensions::FirstCharToUpper("docks"), "Docks");
    EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);

    const std::vector<FormatArgument> args{3, "bars"};
    EXPECT_EQ(StringExtensions::Format("{0} {1}", &args), "3 bars");
    // A null argument does not throw: the caller gets text that shows the error in red, and the
    // plain message goes to the log.
    EXPECT_EQ(StringExtensions::Format(nullptr, &args), "<color=\"red\">Error: Format cannot be null");
    EXPECT_EQ(StringExtensions::Format("{0}", nullptr), "<color=\"red\">Error: Args cannot be null");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Format cannot be null", "Args cannot be null"));
}

TEST_F(ExtensionsTest, ColoursReadAndWriteAsHex) {
    // BF is 191 and 1C is 28; six digits carry no alpha, so it becomes 1.
    EXPECT_EQ(ColorExtensions::Hex("FFBF1C"), (Color{1, 191 / 255.0f, 28 / 255.0f, 1}));
    EXPECT_EQ(ColorExtensions::Hex(ColorExtensions::Hex("#3DC33B80")), "#3DC33B80");
    // Text that cannot be read gives magenta and a logged error.
    EXPECT_EQ(ColorExtensions::Hex(""), (Color{1, 0, 1, 1}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Wrong HEX format"));
    // The colour channels become 1 - value, but alpha is set to 1 whatever it was, here 0.5.
    EXPECT_EQ(ColorExtensions::Invert({0.25f, 1, 0, 0.5f}), (Color{0.75f, 0, 1, 1}));
}

TEST_F(ExtensionsTest, ListsPickShuffleAndRemove) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6};
    std::vector<int> shuffled = ListExtensions::GetShuffledList(source);
    // Sorting undoes the shuffle, so equality proves that no element was lost or repeated without
    // depending on the random order.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, source);
    const std::vector<int> three = ListExtensions::GetRandomElements(source, 3);
    EXPECT_EQ(three.size(), 3);
    // The source has no duplicates, so a set of three proves that three different positions were
    // picked.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3);
    EXPECT_EQ(ListExtensions::GetRandomElements(source, 10).size(), 6);
    std::vector<int> none;
    EXPECT_THROW(CollectionExtensions::RandomOne(none), std::out_of_range);

    std::vector<int> list{1, 2, 3, 2, 4};
    // The last element, 4, moves into the freed slot 0, which avoids shifting the rest but changes
    // the order.
    ListExtensions::RemoveAtSwapBack(list, 0);
    EXPECT_EQ(list, (std::vector<int>{4, 2, 3, 2}));
    EXPECT_EQ(ListExtensions::RemoveAll(list, 2), 2);
    EXPECT_FALSE(ListExtensions::AddUnique(list, 3));
    // Starts at 7 so that the 0 below can only come from the failed search resetting it.
    int found = 7;
    EXPECT_FALSE(CollectionExtensions::TryFirst(list, [](int i) { return i > 10; }, found));
    EXPECT_EQ(found, 0);

    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    std::vector<Handle<SceneObject>> objects{a, b};
    EXPECT_FALSE(ListExtensions::AddUniqueByID(objects, &a));
    EXPECT_EQ(ListExtensions::IndexOfByID(objects, &b), 1);
    EXPECT_TRUE(ListExtensions::RemoveByID(objects, &a));
    EXPECT_EQ(objects, (std::vector<Handle<SceneObject>>{b}));

    EXPECT_TRUE(SceneObjectExtensions::TrySetActive(a, false));
    // The result tells whether the state changed, so the same request a second time gives false.
    EXPECT_FALSE(SceneObjectExtensions::TrySetActive(a, false));
}

TEST(VectorExtensionsTest, AxesLayersAndRadii) {
    // The given value replaces z: 3 becomes 45, not 48.
    EXPECT_EQ(Vector3Extensions::AddZ({1, 2, 3}, 45), Vec3(1, 2, 45));
    // The result is the signed axis of the largest component. Ties have a fixed outcome: the zero
    // vector gives forward, and equal x and y give up.
    EXPECT_EQ(VectorExtensions::GetHighlights({0, 0, 0}), WorldForward);
    EXPECT_EQ(VectorExtensions::GetHighlights({1, 1, 0}), WorldUp);
    EXPECT_EQ(VectorExtensions::GetHighlights({-3, 1, 2}), -WorldRight);
    // The length is exactly 5, so a point on the edge stays as it is; (6, 8) below has length 10
    // and is scaled by 5 / 10.
    EXPECT_EQ(VectorExtensions::ClampInRadius(Vec3(3, 0, 4), Vec3(0), 5), Vec3(3, 0, 4));
    EXPECT_EQ(VectorExtensions::ClampInRadius(Vec2(6, 8), Vec2(0), 5), Vec2(3, 4));
    // The angle lies in the XZ plane, and -90 degrees is reported as 270.
    EXPECT_FLOAT_EQ(VectorExtensions::GetAngleFromVector({0, 0, -1}), 270);
    // With bits 3 and 5 set, the higher one wins; an empty mask gives -1.
    EXPECT_EQ(LayerExtensions::ToLayer((1 << 3) | (1 << 5)), 5);
    EXPECT_EQ(LayerExtensions::ToLayer(0), -1);
    EXPECT_TRUE(LayerExtensions::Contains(LayerExtensions::ToLayerMask(37), 5));
}

}  // namespace
}  // namespace cr
