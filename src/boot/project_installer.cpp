#include "boot/project_installer.h"

#include "app/analytics/analytics_adapters.h"
#include "app/analytics/analytics_manager.h"
#include "app/audio/audio_manager.h"
#include "app/clock/time_manager.h"
#include "app/configs/config_provider.h"
#include "app/input/display_data_provider.h"
#include "app/input/input_managers.h"
#include "app/lifecycle/app_callbacks_provider.h"
#include "app/lifecycle/object_creator.h"
#include "app/online/application_identity_manager.h"
#include "app/online/internet_connection_manager.h"
#include "app/saves/local_json_progress_container.h"
#include "app/saves/progress_manager.h"
#include "app/settings/auto_change_graphic_manager.h"
#include "app/settings/setting_manager.h"
#include "app/sheets/online_config_manager.h"
#include "app/sheets/web_service.h"
#include "app/startup/initialization_manager.h"
#include "engine/services/container.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/condition_manager.h"
#include "scripting/processor/yield_instruction_processor_pool.h"

namespace cr {

void ProjectInstaller::InstallBindings(Container& container) {
    container.Bind<ConfigProvider>();
    container.Bind<LocalJsonProgressContainer>();
    container.Bind<ProgressManager>();
    container.Bind<TimeManager>();
    container.Bind<InternetConnectionManager>();
    container.Bind<WebService>();
    container.Bind<OnlineConfigManager>();
    container.Bind<ApplicationIdentityManager>();
    container.Bind<ProductAnalyticsAdapter>();
    container.Bind<SocialEventsAdapter>();
    container.Bind<AttributionAdapter>();
    container.Bind<AnalyticsManager>();
    container.Bind<PCInputManager>();
    container.Bind<AudioManager>();
    container.Bind<AudioSourcePool>();
    container.Bind<SettingManager>();
    container.Bind<AutoChangeGraphicManager>();
    container.Bind<DisplayDataProvider>();
    container.Bind<ObjectCreator>();
    container.Bind<UnitManager>();
    container.Bind<ConditionManager>();
    container.Bind<YieldInstructionProcessorPool>();
    container.Bind<AppCallbacksProvider>();
    container.Bind<InitializationManager>();
}

}  // namespace cr
