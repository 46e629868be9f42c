#pragma once

#include <vector>

#include "ui/windows/payload_window.h"

namespace cr {

class AchievementsTab;
class ILocationManager;
class Label;
class QuestsTab;

// The player's running quests on three tabs: the main quests, the daily quests and the achievements. A go-to
// closes the window.
class QuestsWindow : public PayloadWindow<QuestsWindow>, public IDefaultWindow {
    REFLECTED(QuestsWindow, PayloadWindow<QuestsWindow>)

public:
    struct Payload {
        int TabIndex = 0;
    };

    void Initialize() override { Initialize(Payload{}); }
    void Initialize(const Payload& payload);
    // Shows the daily tab of an open window.
    void OpenDailyQuests() { ChangeBlock(1); }
    // Closes the window, as every row's go-to does.
    void HardClose() { Close(); }
    // Shows one tab; a tab that is not available leaves none shown.
    void ChangeBlock(int index);

private:
    void OnAwake() override;

    Handle<Label> titleLabel;
    // The main and the daily tab; the achievements tab of the location joins them.
    std::vector<Handle<QuestsTab>> tabs;
    // The achievements tab of the first location, and of the others.
    Handle<AchievementsTab> firstTab;
    Handle<AchievementsTab> secondTab;
    // The daily tab's refresh timer, hidden with the tabs.
    Handle<SceneObject> timerObject;

    Injected<ILocationManager> _locationManager;
};

}  // namespace cr
