/*
 * Registers the game's services in one container, which the game initialises once this has
 * returned. Most are bound by type alone; those that live on a scene object are built first, from
 * a template or on a new object, and handed over as instances. Such objects are kept across scene
 * loads, because the container goes on referring to their components. The sequence of calls
 * carries meaning of its own: work that runs through the services follows it, so moving a line
 * changes when a service gets its turn.
 */
#include "boot/project_installer.h"

#include "app/ads/ad_manager.h"
#include "app/ads/mediation_ad_adapter.h"
#include "app/analytics/adapters/attribution_adapter.h"
#include "app/analytics/adapters/attribution_callback_listener.h"
#include "app/analytics/adapters/product_analytics_adapter.h"
#include "app/analytics/adapters/social_events_adapter.h"
#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/clock/time_manager.h"
#include "app/configs/config_provider.h"
#include "app/input/display_data_provider.h"
#include "app/input/input_managers.h"
#include "app/lifecycle/app_callbacks_provider.h"
#include "app/lifecycle/object_creator.h"
#include "app/lifecycle/optional_installers.h"
#include "app/online/application_identity_manager.h"
#include "app/online/internet_connection_manager.h"
#include "app/saves/local_json_progress_container.h"
#include "app/saves/preferences_retry.h"
#include "app/saves/progress_manager.h"
#include "app/scenes/scene_manager.h"
#include "app/settings/auto_change_graphic_manager.h"
#include "app/settings/setting_manager.h"
#include "app/sheets/online_config_manager.h"
#include "app/sheets/web_service.h"
#include "app/startup/initialization_manager.h"
#include "app/states/game_state_machine.h"
#include "boot/states/bootstrap_state.h"
#include "boot/states/gameplay_state.h"
#include "boot/states/load_next_location_state.h"
#include "economy/income/income_manager.h"
#include "economy/investor/investor_manager.h"
#include "economy/location/location_manager.h"
#include "economy/offline/out_of_play_manager.h"
#include "economy/wallet/wallet_manager.h"
#include "engine/frame/engine.h"
#include "engine/services/container.h"
#include "framework/filters/unit_manager.h"
#include "meta/cars/transport_merge_manager.h"
#include "meta/cars/transport_upgrade_manager.h"
#include "meta/gifts/daily_gifts_manager.h"
#include "meta/heroes/heroes_manager.h"
#include "meta/inapp/in_app_manager.h"
#include "meta/inventory/inventory_item_factory.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/loot/loot_box_manager.h"
#include "meta/offers/offer_manager.h"
#include "meta/recruiting/hero_recruiting_manager.h"
#include "meta/rewards/reward_manager.h"
#include "meta/scouting/scouting_missions_manager.h"
#include "meta/shop/shop_manager.h"
#include "quests/conditions/condition_manager.h"
#include "quests/managers/achievements_quest_manager.h"
#include "quests/managers/daily_quest_manager.h"
#include "quests/managers/interactive_events_quests_manager.h"
#include "quests/managers/main_quests_manager.h"
#include "quests/managers/master_quest_manager.h"
#include "quests/managers/weekly_quests_manager.h"
#include "quests/model/quests_factory.h"
#include "quests/registry/general_quests_manager.h"
#include "scripting/dialogue/dialogue_manager.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/tutorial/tutorial_manager.h"
#include "ui/highlights/ui_highlight_manager.h"
#include "ui/loading/curtain.h"
#include "ui/loading/loading_screen.h"
#include "ui/root/ui_manager.h"
#include "ui/root/ui_raycast_manager.h"
#include "ui/root/ui_root_ad_screen_layer.h"
#include "ui/toasts/saving_trouble_notice.h"
#include "ui/toasts/system_message_manager.h"
#include "ui/windows/window_manager.h"
#include "windows/effects/ui_particles_manager.h"
#include "world/areas/raids/area_raid_manager.h"
#include "world/characters/hospital/recovery_health_manager.h"
#include "world/taps/tap_raycaster.h"

namespace cr {
namespace {

// A service that is a component of a copy of the template, kept across scene loads. It exists from here on.
template <class T>
void BindTemplate(Container& container, std::string_view name) {
    // The name is looked up in the game's content, so that content must be loaded before a
    // template is bound.
    const SceneObject& original = GameContent().Template(name);
    // The service lives on a copy, which leaves the template itself as it was loaded.
    SceneObject& copy = Instantiate(original);
    copy.SetName(original.Name());
    // Without this a scene change could remove the object while the container still refers to its
    // component.
    copy.KeepAcrossScenes();
    T* service = copy.GetComponent<T>();
    // Checked before the pointer is dereferenced below. The message names both the template and
    // the class, so a template that lacks its component can be found from the text alone.
    Require(service != nullptr, "The template " + std::string(name) + " has no " + ClassName(typeid(T)));
    container.BindInstance(*service);
}

// A service that is a component of a new object of its own, kept across scene loads.
template <class T>
void BindNewObject(Container& container) {
    // The object takes the name of the service's class, which tells it apart from the other kept
    // objects.
    SceneObject& object = SceneObject::Create(ClassName(typeid(T)));
    object.KeepAcrossScenes();
    // The component is created by this call, so it exists before the container is initialised.
    container.BindInstance(object.AddComponent<T>());
}

}  // namespace

// Runs after the content is loaded and before the container is initialised. A new service goes
// where its start-up and ticks should fall relative to the others, not simply at the end.
void ProjectInstaller::InstallBindings(Container& container) {
    // In the order of the table of services: start-up work, ticks, pause and quit calls and the states follow it.
    BindTemplate<Curtain>(container, "ui/root/curtain");
    // Bound right after the curtain and ahead of everything else, so these two come first wherever
    // the order counts.
    BindTemplate<LoadingScreen>(container, "ui/root/loading_screen");
    container.Bind<ConfigProvider>();
    container.Bind<LocalJsonProgressContainer>();
    container.Bind<ProgressManager>();
    container.Bind<PreferencesRetry>();
    container.Bind<TimeManager>();
    container.Bind<RecoveryHealthManager>();
    container.Bind<ApplicationIdentityManager>();
    // This service is a component on an object of its own, yet it is bound here in the middle of
    // the list to keep its place before the three adapters that follow.
    BindNewObject<AttributionCallbackListener>(container);
    container.Bind<ProductAnalyticsAdapter>();
    container.Bind<SocialEventsAdapter>();
    container.Bind<AttributionAdapter>();
    container.Bind<MediationAdAdapter>();
    container.Bind<AnalyticsManager>();
    container.Bind<AdManager>();
    container.Bind<PCInputManager>();
    container.Bind<AudioManager>();
    container.Bind<AudioSourcePool>();
    container.Bind<TutorialManager>();
    container.Bind<LocationManager>();
    // The factory and the general manager stand ahead of the managers for the separate kinds of
    // quest, so those get their turn later.
    container.Bind<QuestsFactory>();
    container.Bind<GeneralQuestsManager>();
    container.Bind<MainQuestsManager>();
    container.Bind<MasterQuestManager>();
    container.Bind<InteractiveEventsQuestsManager>();
    container.Bind<DailyQuestManager>();
    container.Bind<AchievementsQuestManager>();
    container.Bind<WeeklyQuestsManager>();
    container.Bind<InternetConnectionManager>();
    container.Bind<WebService>();
    container.Bind<OnlineConfigManager>();
    container.Bind<SceneManager>();
    container.Bind<SettingManager>();
    container.Bind<AutoChangeGraphicManager>();
    container.Bind<DisplayDataProvider>();
    container.Bind<ObjectCreator>();
    container.Bind<UnitManager>();
    container.Bind<ConditionManager>();
    container.Bind<WalletManager>();
    container.Bind<RewardManager>();
    container.Bind<UIManager>();
    container.Bind<UIRaycastManager>();
    container.Bind<UIRootAdScreenLayer>();
    container.Bind<UIHighlightManager>();
    container.Bind<WindowManager>();
    container.Bind<DialogueManager>();
    container.Bind<InvestorManager>();
    container.Bind<TapRaycaster>();
    container.Bind<OutOfPlayManager>();
    container.Bind<IncomeManager>();
    container.Bind<ScoutingMissionsManager>();
    container.Bind<InventoryManager>();
    container.Bind<UIParticlesManager>();
    container.Bind<InAppManager>();
    container.Bind<OfferManager>();
    container.Bind<InventoryItemFactory>();
    container.Bind<HeroesManager>();
    container.Bind<LootBoxManager>();
    container.Bind<TransportUpgradeManager>();
    container.Bind<TransportMergeManager>();
    container.Bind<SystemMessageManager>();
    container.Bind<SavingTroubleNotice>();
    container.Bind<HeroRecruitingManager>();
    container.Bind<ShopManager>();
    container.Bind<YieldInstructionProcessorPool>();
    container.Bind<AppCallbacksProvider>();
    // The developer's tools, in debug builds only.
    RunOptionalInstallers(container);
    // Stands after the optional installers, so whatever they bind comes before it and before the
    // states in the order.
    container.Bind<InitializationManager>();
    // The three states precede the machine, which is told to enter the first of them when the boot
    // scene starts.
    container.Bind<BootstrapState>();
    container.Bind<LoadNextLocationState>();
    container.Bind<GameplayState>();
    container.Bind<GameStateMachine>();
    // These two follow the state machine, so their turn comes after its own in calls that keep to
    // the order.
    container.Bind<DailyGiftsManager>();
    container.Bind<AreaRaidManager>();
}

}  // namespace cr
