/*
 * Plays a launderette worker through a work cycle and checks its two signs: the progress ring that
 * fills up and the number that shows the pay.
 */
#include "engine/canvas/graphics/image.h"
#include "windows/business/workers/workers_fixture.h"
#include "world/characters/overlays/character_overlays.h"

namespace cr {
namespace {

using WorkSignsTest = WorkersFixture;

// Matches by prefix and returns the first such child, or null if there is none.
SceneObject* Overlay(std::string_view name) {
    SceneObject* layer = Service<IUIManager>().Root()->GetObject().Find("WorldOverlays");
    for (SceneObject* child : layer->Children()) {
        if (child->Name().starts_with(name)) {
            return child;
        }
    }
    return nullptr;
}

TEST_F(WorkSignsTest, AWorkerAtTheLaunderetteShowsTheRingOfItsCycleAndEachCyclesPay) {
    Character& worker = Spawn();
    Workers(Of("laundromat")).IncreaseWorkersCount();
    SceneObject* ring = Overlay("WorkProgressOverlay");
    ASSERT_NE(ring, nullptr);
    bool shown = false;
    bool paid = false;
    float fill = 0;
    // Gives up after 3600 frames. The largest fill is kept, because the ring may be hidden or
    // reset by the time the pay appears.
    for (int frame = 0; frame < 60 * 60 && !paid; ++frame) {
        Play(1);
        if (ring->IsActiveSelf()) {
            shown = true;
            fill = std::max(fill, ring->Find("fill")->GetComponent<Image>()->FillAmount());
        }
        paid = Overlay("ProfitNumber") != nullptr;
    }
    EXPECT_TRUE(shown && paid);
    EXPECT_GT(fill, 0.5f);
    EXPECT_TRUE(worker.GetAbility<WorkProgressFloatingViewAbility>()->IsActive());
}

}  // namespace
}  // namespace cr
