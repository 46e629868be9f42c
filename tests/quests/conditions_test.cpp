/*
 * Builds condition trees from content and by hand, and checks their answers, their change
 * callbacks and the arguments that groups hand down. The state of a CurfewCondition lives in a
 * processor held by the ConditionManager, so the places in a tree that use it change together.
 */
#include "quests/conditions/condition_groups.h"
#include "quests/conditions/condition_manager.h"
#include "quests/conditions/external_condition.h"
#include "quests/conditions/manual_condition.h"
#include "support/engine_test.h"

namespace cr {

class CurfewProcessor : public ConditionProcessor {
    REFLECTED(CurfewProcessor, ConditionProcessor)

public:
    using Base::SetValid;
    // The rule below needs this start value: its ManualCondition is not set, so the curfew alone
    // can make the "Any" group hold.
    void Initialize() override { SetValid(true); }
};
DESCRIBE(CurfewProcessor) {}

class CurfewCondition : public ConditionInstance<CurfewProcessor> {
    REFLECTED(CurfewCondition, ConditionInstance<CurfewProcessor>)
};
DESCRIBE(CurfewCondition) {}

using ConditionsTest = EngineTest;

TEST_F(ConditionsTest, OneInjectionPreparesATreeThatSharesItsProcessor) {
    auto& manager = Engine::Current().Services().Bind<ConditionManager>();
    LoadContent({{"rules.jsonc", R"({ "$assets": {
        "curfew": { "$type": "ExternalConditionConfig", "condition": "CurfewCondition" },
        "rule": { "$type": "ExternalConditionConfig", "condition": { "$type": "All", "Conditions": [
            "All",
            { "$type": "Not", "condition": "Any" },
            { "$type": "Any", "Conditions": ["ManualCondition", "CurfewCondition"] },
            { "$type": "ExternalCondition", "externalConditionConfig": "curfew" } ] } } } })"}});
    const auto* rule = &GameContent().Get<ExternalConditionConfig>("rule");
    Inject(rule);
    // An empty "All" holds and an empty "Any" does not, so "Not" over it holds too; the remaining
    // two entries rest on the curfew.
    EXPECT_TRUE(rule->IsValid());

    CompositeDisposable group;
    std::vector<bool> answers;
    rule->AddChangeValidCallback([&] { answers.push_back(rule->IsValid()); }, group);
    auto& curfew = *manager.GetProcessor(CurfewProcessor::StaticType()).As<CurfewProcessor>();
    // Already true, so nothing is reported. The change to false arrives twice, once from the
    // direct CurfewCondition and once through the external config, and after Dispose the callback
    // stays silent.
    curfew.SetValid(true);
    curfew.SetValid(false);
    group.Dispose();
    curfew.SetValid(true);
    EXPECT_THAT(answers, testing::ElementsAre(false, false));
}

TEST_F(ConditionsTest, GroupsPassTheirArgumentsOnAndNotDropsThem) {
    struct HasArgument : ManualCondition {
        bool IsValid(const ConditionArguments& arguments) const override { return arguments.Find<All>() != nullptr; }
    };
    All all;
    // With an argument the first entry finds it, while "Not" asks its inner condition without it,
    // gets false and answers true. If "Not" passed the argument on, the group would fail.
    all.Conditions = {std::make_shared<HasArgument>(), std::make_shared<Not>(std::make_shared<HasArgument>())};
    EXPECT_TRUE(all.IsValid({&all}));
    EXPECT_FALSE(all.IsValid());
}

}  // namespace cr
