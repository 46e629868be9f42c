/*
 * Checks the validators that pick a tagged object by the hero card or the car cell it sits in.
 * Each named script pairs the tag with one view validator. Each test instantiates a template,
 * fills its views from code, plays a frame and asks Found for the name of the face. Both templates
 * hold two tagged faces, so the tag alone cannot tell them apart.
 */
#include "engine/content/content.h"
#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "scripting/providers/finding_test.h"
#include "windows/garage/transport_item_view.h"
#include "windows/heroes/hero_item_view.h"

namespace cr {
namespace {

// Finds a face, switched off or not, that passes the validator too.
std::string FindingFace(std::string_view validator) {
    // An object has to pass both validators. Because includeInactive lets a switched-off face
    // through the tag check, a result of "nothing" comes from the view validator.
    return Finding(R"({ "$type": "TagValidator", "tag": "test_face", "includeInactive": true }, )" +
                   std::string(validator));
}

// A newsboy's card holding a boxer's card, each with a face that a lesson may point at, and a car cell with the
// rust bucket in it beside an empty one.
class WindowViewValidatorsTest : public FindingTest {
protected:
    WindowViewValidatorsTest()
        : FindingTest(
              {{"configs/test_view_validators.jsonc",
                R"({ "$assets": { "test_face": { "$type": "Tag" }, "newsboy": )" +
                    FindingFace(R"({ "$type": "HeroItemViewHeroConfigValidator", "heroConfig": "hero_newsboy" })") +
                    R"(, "boxer": )" +
                    FindingFace(R"({ "$type": "HeroItemViewHeroConfigValidator", "heroConfig": "hero_boxer" })") +
                    R"(, "on_mission": )" +
                    FindingFace(
                        R"({ "$type": "TransportItemStateValidator", "transportItemViewState": "OnMission" })") +
                    R"(, "selected": )" +
                    FindingFace(R"({ "$type": "TransportItemStateValidator", "transportItemViewState": "Selected" })") +
                    R"(, "rust_bucket": )" + FindingFace(R"({ "$type": "TransportItemViewTransportConfigValidator",
                                      "transportConfig": "car_rust_bucket" })") +
                    R"(, "alley_cat": )" + FindingFace(R"({ "$type": "TransportItemViewTransportConfigValidator",
                                      "transportConfig": "car_alley_cat" })") +
                    "} }"},
               {"templates/test/cards.jsonc", R"({ "name": "cards", "children": [
                        { "use": "ui/windows/heroes/card", "name": "outer", "children": [
                            { "name": "outerFace", "CanvasGroup": {}, "UIElement": {}, "TagComponent": { "Tag": "test_face" } },
                            { "use": "ui/windows/heroes/card", "name": "inner", "children": [
                                { "name": "innerFace", "CanvasGroup": {}, "UIElement": {},
                                  "TagComponent": { "Tag": "test_face" } } ] } ] } ] })"},
               {"templates/test/cars.jsonc", R"({ "name": "cars", "children": [
                        { "use": "ui/windows/garage/car_cell", "name": "empty", "children": [
                            { "name": "emptyFace", "CanvasGroup": {}, "UIElement": {}, "TagComponent": { "Tag": "test_face" } } ] },
                        { "use": "ui/windows/garage/car_cell", "name": "full", "children": [
                            { "name": "carFace", "CanvasGroup": {}, "UIElement": {}, "TagComponent": { "Tag": "test_face" } } ] } ] })"}}) {
    }
};

TEST_F(WindowViewValidatorsTest, OnlyTheNearestHeroCardCountsAndASwitchedOffOneIsPassedOver) {
    SceneObject& cards = Instantiate(GameContent().Template("test/cards"));
    cards.Find("outer")->GetComponent<HeroItemView>()->HeroItemConfig =
        &GameContent().Get<HeroItemConfig>("hero_newsboy");
    // The inner card is a child of the outer one, so innerFace has both cards above it and its own
    // card has to win.
    SceneObject& inner = *cards.Find("inner");
    inner.GetComponent<HeroItemView>()->HeroItemConfig = &GameContent().Get<HeroItemConfig>("hero_boxer");
    Play(1);
    EXPECT_EQ(Found("newsboy"), "outerFace");
    EXPECT_EQ(Found("boxer"), "innerFace");

    // The boxer's face, with its card switched off, is the newsboy's.
    inner.SetActive(false);
    // innerFace still passes the tag check, but the search for its card skips the inactive one and
    // goes on to the outer card. No face is left that belongs to a boxer.
    EXPECT_EQ(Found("boxer"), "nothing");
}

TEST_F(WindowViewValidatorsTest, ACarCellIsTakenByItsStateAndByTheCarItShows) {
    SceneObject& cars = Instantiate(GameContent().Template("test/cars"));
    // Only the "full" cell gets a car and a state. The "empty" cell comes first in the template
    // and has a tagged face too, so a validator that accepted a cell without a car could give
    // emptyFace.
    auto car = std::make_shared<TransportItem>();
    car->SetConfig(&GameContent().Get<TransportItemConfig>("car_rust_bucket"));
    TransportItemView& full = *cars.Find("full")->GetComponent<TransportItemView>();
    full.SetItem(car);
    full.SetState(TransportItemViewState::OnMission);
    Play(1);
    // State and car are asked for separately. Each time one script names the value that the cell
    // has, and another names a value that no cell has and must find nothing.
    EXPECT_EQ(Found("on_mission"), "carFace");
    EXPECT_EQ(Found("selected"), "nothing");
    EXPECT_EQ(Found("rust_bucket"), "carFace");
    EXPECT_EQ(Found("alley_cat"), "nothing");
}

}  // namespace
}  // namespace cr
