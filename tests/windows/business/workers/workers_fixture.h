#pragma once

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "engine/scene/scene_graph.h"
#include "framework/filters/unit_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_item_config.h"
#include "support/old_quarter_test.h"
#include "support/window_reading.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "world/characters/health/health_ability.h"

namespace cr {

// The old quarter as the game has it, with its camera and UI, the crew house and the launderette built, and as many
// of the city's workers as a test asks for.
class WorkersFixture : public OldQuarterTest, protected WindowReading {
protected:
    using OldQuarterTest::OldQuarterTest;

    void SetUp() override {
        OldQuarterTest::SetUp();
        Instantiate(GameContent().Template("city/camera"));
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        ASSERT_NO_FATAL_FAILURE(BuildInTurn({"home", "laundromat"}));
    }

    static BusinessWorkersAssignAbility& Workers(const Business& business) {
        return *business.GetAbility<BusinessWorkersAssignAbility>();
    }
    // The launderette's places in use: one, and one more for each level of its workers parameter.
    void SetPlaces(int places) {
        Of("laundromat").GetAbility<ParameterContainerAbility>()->TryGetParameter("Workers")->SetLevel(places - 1);
        Play(1);
    }
    // The business's own hero, at its first level.
    void HireHero(const char* name) {
        Service<IInventoryManager>().TryAdd(&GameContent().Get<InventoryItemConfig>(name), 1, "Test");
        Service<IInventoryManager>().NotifyDeferredChanges();
        Play(1);
    }
    Character& Spawn() {
        Character& worker = Instantiate(*GameContent().Template("people/workers/worker").GetComponent<Character>());
        worker.SetPosition({0, 0, -16});
        Play(1);
        return worker;
    }
    static void Knock(const Character& worker) { worker.GetAbility<HealthAbility>()->Damage({.Amount = 1000}); }

    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    template <class TWindow>
    void Open() {
        Windows().Open<TWindow>();
        PlaySeconds(0.5);
    }

    Object _owner;
};

}  // namespace cr
