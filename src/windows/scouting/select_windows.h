#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/windows/payload_window.h"

namespace cr {

class BoosterItem;
class Button;
class CanvasGroup;
class ChangeUIButtonActivityWithVisual;
class HeroFightItemView;
class ICondition;
class HeroItem;
class IInventoryManager;
class ILocationManager;
class IObjectCreator;
class IScoutingMissionsManager;
class ISystemMessageManager;
class Image;
class Label;
class ScoutingMissionConfig;
class SceneObject;
class TransportItemView;
class Transform;

// A booster card: its icon and how many the player holds, with a mark while it is the squad's and a frame while the
// preview shows it.
class BoosterItemView : public Component {
    REFLECTED(BoosterItemView, Component)

public:
    const std::shared_ptr<cr::BoosterItem>& BoosterItem() const { return _item; }
    // None shows an empty card.
    void SetItem(std::shared_ptr<cr::BoosterItem> item);
    void SetClickCallback(std::function<void(BoosterItemView&)> callback) { _clickCallback = std::move(callback); }
    void ChangeSelectPanel(bool isActive);
    void ChangeFrameSelectPanel(bool isActive);

private:
    void OnCreated() override;

    Handle<Button> button;
    Handle<Label> valueText;
    Handle<Image> iconImage;
    Handle<SceneObject> selectPanel;
    Handle<SceneObject> frameSelect;
    std::shared_ptr<cr::BoosterItem> _item;
    std::function<void(BoosterItemView&)> _clickCallback;
};

// The heroes of the location as cards, heaviest for the mission first, to seat in the open squad window's car.
// Heroes away on a mission are marked and cannot be chosen.
class SelectFightersWindow : public Window, public IDefaultWindow {
    REFLECTED(SelectFightersWindow, Window)

public:
    void Initialize() override;

protected:
    void Close() override;

private:
    void CreateCards();
    void MarkSelected();
    // Seats the hero, or says that the squad has no car to seat it in.
    void Choose(const HeroItem& hero);
    void ShowHint();

    Handle<HeroFightItemView> cardTemplate;
    Handle<Transform> parentHeroItems;
    Handle<Button> heroesButton;
    Handle<CanvasGroup> canvasGroup;
    // Marked while something waits in the heroes window.
    Handle<SceneObject> notification;
    std::shared_ptr<ICondition> notificationCondition;
    Handle<Label> hintLabel;
    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<ILocationManager> _locationManager;
    const ScoutingMissionConfig* _mission = nullptr;
    std::vector<Handle<HeroFightItemView>> _cards;
};

// The player's cars, to choose the squad's; a car away on a mission is marked. Shows the mission's time with the
// chosen car.
class SelectTransportWindow : public PayloadWindow<SelectTransportWindow> {
    REFLECTED(SelectTransportWindow, PayloadWindow<SelectTransportWindow>)

public:
    struct Payload {
        const cr::ScoutingMissionConfig* ScoutingMissionConfig = nullptr;
    };

    void Initialize(const Payload& payload);

protected:
    void Close() override;

private:
    void UpdateItems();
    void SelectItem(TransportItemView& card);
    void ViewTime();

    Handle<CanvasGroup> canvasGroup;
    Handle<TransportItemView> cardTemplate;
    Handle<Transform> itemParent;
    Handle<Button> garageButton;
    Handle<Button> selectButton;
    Handle<Label> timeText;
    Handle<Label> hintLabel;
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<ILocationManager> _locationManager;
    const cr::ScoutingMissionConfig* _mission = nullptr;
    std::vector<Handle<TransportItemView>> _cards;
};

// The player's boosters, to choose the squad's; a second press on the chosen one takes it out again.
class SelectBoosterWindow : public PayloadWindow<SelectBoosterWindow> {
    REFLECTED(SelectBoosterWindow, PayloadWindow<SelectBoosterWindow>)

public:
    struct Payload {
        const cr::ScoutingMissionConfig* ScoutingMissionConfig = nullptr;
    };

    void Initialize(const Payload& payload);

protected:
    void Close() override;

private:
    void CreateItemsViews();
    void MarkCurrentItems();
    void HandleBoosterClicked(BoosterItemView& card);
    // Opens the larger view on the squad's booster, or on the first one held.
    void HandleViewButtonClicked();
    void ViewTime();

    Handle<CanvasGroup> canvasGroup;
    Handle<BoosterItemView> cardTemplate;
    Handle<Transform> parent;
    Handle<Button> viewButton;
    Handle<ChangeUIButtonActivityWithVisual> viewChangeUIButton;
    Handle<Label> timeText;
    Handle<Label> nameText;
    Handle<SceneObject> emptyText;
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    const cr::ScoutingMissionConfig* _mission = nullptr;
    std::vector<Handle<BoosterItemView>> _cards;
};

// A larger look at the boosters held, one at a time with its name and what it does, and a button that gives the
// looked-at one to the squad.
class BoostersPreviewWindow : public PayloadWindow<BoostersPreviewWindow> {
    REFLECTED(BoostersPreviewWindow, PayloadWindow<BoostersPreviewWindow>)

public:
    struct Payload {
        // Shown first; none shows the first booster held.
        std::shared_ptr<BoosterItem> Item;
    };

    void Initialize(const Payload& payload);

private:
    void HandleBoosterClicked(BoosterItemView& card);
    void ViewCurrentBooster(const BoosterItem* booster);
    void OnSelectHandler();

    Handle<BoosterItemView> cardTemplate;
    Handle<Transform> parent;
    Handle<Button> selectButton;
    Handle<ChangeUIButtonActivityWithVisual> selectChangeUIButton;
    Handle<BoosterItemView> currentBoosterItemView;
    Handle<Label> nameText;
    Handle<Label> descriptionText;
    Injected<IObjectCreator> _objectCreator;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    std::vector<Handle<BoosterItemView>> _cards;
    Handle<BoosterItemView> _selected;
};

}  // namespace cr
