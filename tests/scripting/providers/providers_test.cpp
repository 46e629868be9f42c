/*
 * Checks which scene object a script's provider picks by tag and by active state. The constructor
 * writes one named script per question with Finding, SetUp puts a small tree of marked objects
 * into the scene, and the test runs each script through Found.
 */
#include "scripting/providers/finding_test.h"

namespace cr {
namespace {

class ProvidersTest : public FindingTest {
protected:
    ProvidersTest()
        : FindingTest({{"configs/test_providers.jsonc",
                        R"({ "$assets": { "mark_a": { "$type": "Tag" }, "mark_b": { "$type": "Tag" },
                          "on_parent": )" +
                            Finding(R"({ "$type": "TagValidator", "tag": "mark_a" })") + R"(, "switched_off": )" +
                            Finding(R"({ "$type": "TagValidator", "tag": "mark_b" })") + R"(, "switched_off_too": )" +
                            Finding(R"({ "$type": "TagValidator", "tag": "mark_b", "includeInactive": true },
                                    { "$type": "ActiveInHierarchyValidator", "activeInHierarchy": false })") +
                            R"(, "anything": )" + Finding("") + "} }"},
                       {"templates/test/marks.jsonc", R"({ "name": "marks", "children": [
                        { "name": "parent", "TagComponent": { "Tag": "mark_a" },
                          "children": [ { "name": "child", "CanvasGroup": {}, "UIElement": {} } ] },
                        { "name": "off", "active": false, "CanvasGroup": {}, "UIElement": {},
                          "TagComponent": { "Tag": "mark_b" } } ] })"}}) {}

    void SetUp() override {
        FindingTest::SetUp();
        Instantiate(GameContent().Template("test/marks"));
        Play(1);
    }
};

TEST_F(ProvidersTest, AMarkCountsOnTheObjectItselfAndASwitchedOffOneOnlyWhenAsked) {
    // The child under "parent" carries no tag of its own, and neither it nor the root may be found
    // in its place.
    EXPECT_EQ(Found("on_parent"), "parent");
    EXPECT_EQ(Found("switched_off"), "nothing");
    // The tag validator of this script lets inactive objects through, and the second validator
    // then keeps only those that are switched off.
    EXPECT_EQ(Found("switched_off_too"), "off");
    EXPECT_NE(Found("anything"), "nothing");
}

}  // namespace
}  // namespace cr
