#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/tween.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Button;
class ChangeUIButtonActivityWithVisual;
class HeroItem;
class IHeroesManager;
class IInventoryManager;
class ILocationManager;
class ISystemMessageManager;
class IScoutingMissionsManager;
class ITransportUpgradeManager;
class Image;
class Label;
class ProgressBar;
class RewardsBlockView;
class ScoutingMissionConfig;
class Sprite;

// The heading of a mission: its type's art, its difficulty's colours and its name.
class TypeRaidPanel : public Component {
    REFLECTED(TypeRaidPanel, Component)

public:
    // None keeps the template's look.
    void Init(const ScoutingMissionConfig* mission);

private:
    Handle<Label> raidText;
    Handle<Image> backgroundImage;
    Handle<Image> frontColorImage;
    Handle<Image> backTypeImage;
    Handle<Image> iconTypeImage;
};

// One seat of the squad: empty, or a hero or booster on its plate, with a minus to take it out.
class SquadSlotItemView : public Component {
    REFLECTED(SquadSlotItemView, Component)

public:
    // An iconBackIndex of -1 keeps the plate.
    void SetValue(bool isActive, int iconBackIndex, const Sprite* icon);
    void SetHeroItem(const HeroItem& hero);
    void SubscribeButtons(std::function<void()> onClick, std::function<void()> onRemove);

private:
    void OnCreated() override;

    Handle<SceneObject> activePanel;
    std::vector<const Sprite*> gradeBackgrounds;
    Handle<Image> iconBackImage;
    Handle<Image> iconImage;
    Handle<Button> minusButton;
    Handle<Button> bigButton;
    std::function<void()> _onClickCallback;
    std::function<void()> _removeCallback;
};

// The squad's chance on the open squad window's mission, as a bar whose colour and words follow it, and a shaking
// bonus mark above 100%.
class ChanceSquadWinWidget : public Component {
    REFLECTED(ChanceSquadWinWidget, Component)

public:
    struct ChanceBarSettings {
        RECORD(ChanceBarSettings)

        float ChanceLimit = 0;
        const Sprite* Sprite = nullptr;
    };
    struct DescriptionSettings {
        RECORD(DescriptionSettings)

        float ChanceLimit = 0;
        LocalizedString Text;
        Color Color = Color::White();
    };

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void Recalculate();
    void OnSmoothed(float value);

    Handle<ProgressBar> chanceBar;
    Handle<Image> chanceBarFill;
    Handle<Label> chanceLabel;
    Handle<SceneObject> bonusWidget;
    std::vector<ChanceBarSettings> chanceBarSettings;
    Handle<Label> descriptionLabel;
    std::vector<DescriptionSettings> descriptionSettings;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<IWindowManager> _windowManager;
    Injected<ITransportUpgradeManager> _transportUpgradeManager;
    Injected<IHeroesManager> _heroesManager;
    const ScoutingMissionConfig* _mission = nullptr;
    float _chance = 0;
    Vec3 _bonusPosition{0};  // where the bonus rests between shakes
    Tween _bonusShake;
    CompositeDisposable _disposable;
};

// The squad for one mission: its car, up to the car's seats of heroes and a booster, with the chance, the rewards
// and the time that the squad makes of it. Go starts the mission with the squad.
class SquadSettingsWindow : public PayloadWindow<SquadSettingsWindow> {
    REFLECTED(SquadSettingsWindow, PayloadWindow<SquadSettingsWindow>)

public:
    struct Payload {
        const ScoutingMissionConfig* ScoutingMissionConfig = nullptr;
    };

    const ScoutingMissionConfig* MissionConfig() const { return _mission; }
    void Initialize(const Payload& payload);

private:
    void ChangeBoosterHandler();
    void ChangeHeroHandler();
    void HandleTransportChanged();
    void CheckSlots();
    void ViewTime();
    void GoClickHandle();
    // The line that says what the squad lacks before it can go, and where to get it.
    void ShowHint();
    void OnPlayClose() override;
    // The buttons that open the booster, car and hero choices.
    void OnBoosterHandler();
    void OnTransportHandler();
    void OnSelectFightersHandler();

    Handle<TypeRaidPanel> typeRaidPanel;
    std::vector<Handle<SceneObject>> deactiveObjectsWithoutTransport;
    Handle<SceneObject> transportActiveBlock;
    Handle<SceneObject> transportDeactiveBlock;
    Handle<Image> transportIconImage;
    Handle<Button> transportButton;
    Handle<SquadSlotItemView> boosterSlotItemView;
    Handle<Button> boosterButton;
    std::vector<Handle<SquadSlotItemView>> heroSlotItemViews;
    Handle<Button> heroButton;
    Handle<Label> timeText;
    Handle<Button> goButton;
    Handle<ChangeUIButtonActivityWithVisual> goChangeUIButton;
    Handle<RewardsBlockView> rewardsBlockView;
    Handle<Label> hintLabel;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<IInventoryManager> _inventoryManager;
    Injected<ILocationManager> _locationManager;
    Injected<ISystemMessageManager> _systemMessageManager;
    const ScoutingMissionConfig* _mission = nullptr;
};

}  // namespace cr
