/*
 * Checks the conditions that switch abilities through activators: the camera's zoom, a marker on a
 * unit, and a condition set by hand. SetUp loads one city in which a controller holds the
 * condition and a processor switches the TapHandleAbility beside it. The tests change the zoom,
 * the marker or the condition, then read the result through Shows. A zoom change gets a few frames
 * to arrive, while the marker and the manual condition are expected to act at once.
 */
#include "quests/conditions/activator_conditions.h"

#include "framework/activators/activator.h"
#include "quests/conditions/manual_condition.h"
#include "world/camera/camera_test.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

// A marker of the kind that the city's events put on their units.
class TestFlagMarker : public Ability<GameUnit> {
    REFLECTED(TestFlagMarker, Ability<GameUnit>)
};
DESCRIBE(TestFlagMarker) {}

// The city text names this type in "$type" and gives it a "unit" path; without one, the unit has
// to come in as an argument of IsValid.
class HasTestFlagMarkerCondition : public HasAbilityCondition<TestFlagMarker> {
    REFLECTED(HasTestFlagMarkerCondition, HasAbilityCondition<TestFlagMarker>)
};
DESCRIBE(HasTestFlagMarkerCondition) {}

namespace {

// Signs over the city that show by the camera's zoom, and a flag that shows while its pole carries a marker.
class ActivatorConditionsTest : public CameraTest {
protected:
    // The text opens with a comma because it continues a list of objects. The "." in a processor
    // means the ability on the activator's own object, so one sign's condition does not touch its
    // neighbours.
    void SetUp() override {
        LoadCity(R"(, { "name": "signs", "GameUnit": {}, "children": [
            { "name": "far", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "ConditionActivatorController",
                                "condition": { "$type": "CameraZoomCondition", "condition": "High" } },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } },
            { "name": "near", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "ConditionActivatorController",
                                "condition": { "$type": "CameraZoomCondition", "condition": "Low" } },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } },
            { "name": "band", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "ConditionActivatorController", "condition": { "$type": "CameraZoomCondition",
                                "condition": "Manual", "manualZoomFrom": 5, "manualZoomTo": 7 } },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } },
            { "name": "turned", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "ConditionActivatorController", "condition": { "$type": "CameraZoomCondition",
                                "condition": "Manual", "manualZoomFrom": 7, "manualZoomTo": 5 } },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } },
            { "name": "lamp", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "ConditionActivatorController", "condition": "ManualCondition" },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } } ] },
            { "name": "pole", "GameUnit": {}, "children": [
              { "name": "flag", "TapHandleAbility": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "ConditionActivatorController",
                                "condition": { "$type": "HasTestFlagMarkerCondition", "unit": "pole:GameUnit" } },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } } ] })");
        Step(2);
    }
    // The name must be that of an object with a TapHandleAbility, since both lookups are
    // dereferenced directly.
    bool Shows(std::string_view name) const {
        return Scenes().FindObject(name)->GetComponent<TapHandleAbility>()->IsActive();
    }
    // Sets the zoom in the calculator directly, with no gesture or flight, then steps three frames
    // so that the activators have followed before a test looks.
    void ZoomTo(float zoom) {
        Calculator().CurrentZoom = zoom;
        Step(3);
    }
};

TEST_F(ActivatorConditionsTest, TheZoomBandsShareTheirBorderAndFollowTheCamera) {
    ZoomTo(9);
    EXPECT_TRUE(Shows("far") && !Shows("near") && !Shows("band"));
    // Both signs show at 8, so the High and Low bands each include their common border. The manual
    // band of 5 to 7 likewise still holds at its upper end, 7.
    ZoomTo(8);
    EXPECT_TRUE(Shows("far") && Shows("near"));
    ZoomTo(6);
    EXPECT_TRUE(!Shows("far") && Shows("near") && Shows("band"));
    ZoomTo(7);
    EXPECT_TRUE(Shows("band"));
}

TEST_F(ActivatorConditionsTest, AMarkerOnItsUnitSwitchesTheFlagBothWays) {
    auto& pole = *Scenes().FindObject("pole")->GetComponent<GameUnit>();
    EXPECT_FALSE(Shows("flag"));
    pole.AddAbility<TestFlagMarker>();
    // No frame is stepped between the change and the check: adding or removing the marker has to
    // reach the activator by itself.
    EXPECT_TRUE(Shows("flag"));
    pole.RemoveAbility<TestFlagMarker>();
    EXPECT_FALSE(Shows("flag"));

    // Has no "unit" set, so it is false when asked alone. The marker was taken off above and must
    // go back on before the unit is passed as an argument.
    HasTestFlagMarkerCondition loose;
    EXPECT_FALSE(loose.IsValid());
    pole.AddAbility<TestFlagMarker>();
    EXPECT_TRUE(loose.IsValid({&pole}));
}

TEST_F(ActivatorConditionsTest, ABandWithItsEndsTurnedNeverHoldsAControllerTellsOnlyOfChangesAndNoCameraNoBand) {
    // A zoom of 6 lies between the two ends, but with the band written as 7 to 5 no zoom is both
    // at least 7 and at most 5.
    ZoomTo(6);
    EXPECT_FALSE(Shows("turned"));

    const ActivatorController& controller =
        *Scenes().FindObject("lamp")->GetComponent<ActivatorComponent>()->Activator.Controller;
    int changes = 0;
    controller.OnStateChanged.AddListener(&CameraOf(), [&] { ++changes; });
    auto& condition = const_cast<ManualCondition&>(
        dynamic_cast<const ManualCondition&>(controller.As<ConditionActivatorController>()->Condition()));
    // Valid is still false here, so the first call changes nothing and is not passed on. The
    // second call reports the turn to true, the third repeats it, and the count ends at 1.
    condition.InvokeStateChanged();
    condition.Valid = true;
    condition.InvokeStateChanged();
    condition.InvokeStateChanged();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Shows("lamp"));

    // The step lets the destruction take effect. With no camera to read, the zoom condition has to
    // answer false instead of failing.
    DestroyObjectOf(&CameraOf());
    Step();
    EXPECT_FALSE(CameraZoomCondition().IsValid());
}

}  // namespace
}  // namespace cr
