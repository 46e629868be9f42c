#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "support/game_test.h"

namespace cr {
namespace {

std::string Finding(std::string_view validators) {
    return Format(R"({{ "$type": "ExternalYieldInstructionConfig", "Instruction": {{ "$type": "AddVariable",
        "key": "found", "provider": {{ "$type": "SceneObjectProvider", "validators": [{0}] }} }} }})",
                  validators);
}

class ProvidersTest : public GameTest {
protected:
    ProvidersTest()
        : GameTest({{"configs/test_providers.jsonc",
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
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
        Instantiate(GameContent().Template("test/marks"));
        Play(1);
    }

    std::string Found(std::string_view script) {
        const auto& instruction = GameContent().Get<ExternalYieldInstructionConfig>(script).Instruction;
        Inject(instruction);
        _processor->RemoveVariable("found");
        _processor->Run(instruction);
        Play(2);
        const auto found = _processor->TryGetVariable<SceneObject>("found");
        return found && *found ? std::string((*found)->Name()) : "nothing";
    }

    YieldInstructionProcessor* _processor = nullptr;
};

TEST_F(ProvidersTest, AMarkCountsOnTheObjectItselfAndASwitchedOffOneOnlyWhenAsked) {
    EXPECT_EQ(Found("on_parent"), "parent");
    EXPECT_EQ(Found("switched_off"), "nothing");
    EXPECT_EQ(Found("switched_off_too"), "off");
    EXPECT_NE(Found("anything"), "nothing");
}

}  // namespace
}  // namespace cr
