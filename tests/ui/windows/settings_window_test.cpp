/*
 * Opens the settings window from the game's own content, with the services for settings, saves,
 * time and audio behind it. SetUp runs the start-up work to its end before a test touches the
 * settings. The test then compares each toggle with the setting it stands for, first from setting
 * to toggle and then from toggle to setting, and checks that a closed window no longer writes.
 */
#include "ui/windows/settings/settings_window.h"

#include "app/audio/audio_manager.h"
#include "app/clock/time_manager.h"
#include "app/lifecycle/app_callbacks_provider.h"
#include "app/saves/local_json_progress_container.h"
#include "app/saves/progress_manager.h"
#include "app/settings/setting_manager.h"
#include "app/startup/initialization_manager.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/host/files.h"
#include "window_test_fixture.h"

namespace cr {
namespace {

// The game's own settings window over the real settings service and its saves.
class SettingsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // The window's template comes from this folder, so renaming an object there can break the
        // lookups by name in the test.
        GameContent().AddFolder(ProjectRoot() / "content");
        Start({{"ui/windows/settings", ""}}, {}, [](Container& services) {
            services.Bind<LocalJsonProgressContainer>();
            services.Bind<ProgressManager>();
            services.Bind<TimeManager>();
            services.Bind<AppCallbacksProvider>();
            services.Bind<AudioManager>();
            services.Bind<AudioSourcePool>();
            services.Bind<SettingManager>();
            services.Bind<InitializationManager>();
        });
        IInitializationManager& startUp = Service<IInitializationManager>();
        startUp.Initialize();
        const Task<> work = startUp.Execute();
        // Start-up is spread over frames, so the loop steps until its task ends. The cap of 600
        // frames turns a start-up that hangs into a failed status check and not an endless loop.
        for (int frame = 0; frame < 600 && work.IsRunning(); ++frame) {
            Step();
        }
        // A fatal failure in SetUp keeps googletest from running the test body on services that
        // didn't start.
        ASSERT_EQ(work.Status(), TaskStatus::Succeeded);
    }

    static ISettingManager& Settings() { return Service<ISettingManager>(); }
    // The name must be that of an object with a Toggle inside the window, since both lookups are
    // dereferenced.
    static Toggle& ToggleOf(Window& window, std::string_view name) {
        return *window.GetObject().Find(name)->GetComponent<Toggle>();
    }
};

TEST_F(SettingsWindowTest, TheSwitchesShowTheSettingsAndWriteThemThroughUntilTheWindowCloses) {
    // Music goes off while sound stays on, so toggles that ignored the settings and all showed the
    // same value would be caught.
    Settings().SetIsMusicOn(false);
    Settings().SetIsAutoChangeResolution(true);
    Manager().Open<SettingsWindow>();
    SettingsWindow& window = *Manager().TryGetWindow<SettingsWindow>();
    Wait(0.3);
    EXPECT_FALSE(ToggleOf(window, "musicToggle").IsOn());
    EXPECT_TRUE(ToggleOf(window, "audioToggle").IsOn());
    EXPECT_TRUE(ToggleOf(window, "autoTuningToggle").IsOn());
    // Filling the toggles on opening must not write a changed value back.
    EXPECT_FALSE(Settings().IsMusicOn());
    // The consent flow hasn't run, so the platform offers no screen of its own.
    EXPECT_FALSE(window.GetObject().Find("privacyButton")->IsActiveSelf());
    EXPECT_TRUE(window.GetObject().Find("termOfUsButton")->IsActiveInHierarchy());

    // Pointers to the getters let one loop check all three pairs. Each toggle is flipped from what
    // it shows, so music goes on while sound and auto tuning go off.
    for (const auto& [name, isOn] : {std::pair{"musicToggle", &ISettingManager::IsMusicOn},
                                     {"audioToggle", &ISettingManager::IsSoundOn},
                                     {"autoTuningToggle", &ISettingManager::IsAutoChangeResolution}}) {
        Toggle& toggle = ToggleOf(window, name);
        toggle.SetOn(!toggle.IsOn());
        EXPECT_EQ((Settings().*isOn)(), toggle.IsOn()) << name;
    }

    Press(window);
    EXPECT_FALSE(Manager().IsOpen<SettingsWindow>());
    // The loop left music on. Switching the toggle of the closed window must leave it so, which
    // means the window has to stop listening when it closes.
    ToggleOf(window, "musicToggle").SetOn(false);
    EXPECT_TRUE(Settings().IsMusicOn());
}

}  // namespace
}  // namespace cr
