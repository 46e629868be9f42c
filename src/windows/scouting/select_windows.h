#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lifecycle/i_object_creator.h"
#include "engine/tween/canvas_tweens.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BoosterItem;
class Button;
class ChangeUIButtonActivityWithVisual;
class HeroFightItemView;
class ICondition;
class HeroItem;
class IInventoryManager;
class ILocationManager;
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

// What the squad's pickers share: a list of cards of one kind, copied from cardTemplate. With a canvasGroup the list
// fades in a moment after the picker's sheet has risen and leaves with it at once, so that a picker opened again
// shows its list only when it fades in. TWindow is Window, or PayloadWindow for a picker that needs data.
template <class TWindow, class TCard>
class SquadPickerWindow : public TWindow {
    REFLECTED_TEMPLATE(SquadPickerWindow, TWindow) {
        FIELD(canvasGroup).Optional();
        FIELD(cardTemplate);
    }

protected:
    void Close() override {
        Window::Close();
        if (canvasGroup) {
            canvasGroup->SetAlpha(0);
        }
    }

    // From Initialize.
    void FadeIn() {
        if (canvasGroup) {
            canvasGroup->SetAlpha(0);
            TweenAlpha(canvasGroup, 1, 0.3f).SetDelay(0.3f).SetUnscaled().AddTo(this->_disposable);
        }
    }

    TCard& AddCard(Transform* parent) {
        TCard& card = _objectCreator->Instantiate(*cardTemplate, parent);
        _cards.emplace_back(&card);
        return card;
    }

    // The copy's "(Clone)" becomes the last part of the name of what it shows, for tutorials and play-throughs to
    // find it by.
    void NameCard(TCard& card, std::string_view shown) const {
        card.GetObject().SetName(cardTemplate->GetObject().Name() + "_" +
                                 std::string(shown.substr(shown.rfind('/') + 1)));
    }

    void ClearCards() {
        for (const Handle<TCard>& card : _cards) {
            if (card) {
                Destroy(&card->GetObject());
            }
        }
        _cards.clear();
    }

    Handle<CanvasGroup> canvasGroup;
    Handle<TCard> cardTemplate;
    std::vector<Handle<TCard>> _cards;
    Injected<IObjectCreator> _objectCreator;
};

// The heroes of the location as cards, heaviest for the mission first, to seat in the open squad window's car.
// Heroes away on a mission are marked and cannot be chosen.
class SelectFightersWindow : public SquadPickerWindow<Window, HeroFightItemView>, public IDefaultWindow {
    REFLECTED(SelectFightersWindow, SquadPickerWindow<Window, HeroFightItemView>)

public:
    void Initialize() override;

private:
    void CreateCards();
    void MarkSelected();
    // Seats the hero, or says that the squad has no car to seat it in.
    void Choose(const HeroItem& hero);
    void ShowHint();

    Handle<Transform> parentHeroItems;
    Handle<Button> heroesButton;
    // Marked while something waits in the heroes window.
    Handle<SceneObject> notification;
    std::shared_ptr<ICondition> notificationCondition;
    Handle<Label> hintLabel;
    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Injected<ILocationManager> _locationManager;
    const ScoutingMissionConfig* _mission = nullptr;
};

// How long the chosen squad, with its car and booster, takes over the mission, in the text; none leaves the text.
void ShowSquadMissionTime(Label& text, IScoutingMissionsManager& scouting, const ScoutingMissionConfig* mission);

// A picker opened for one mission, that shows in timeText how long the squad takes over it with what is chosen.
template <class TWindow, class TCard>
class MissionPickerWindow : public SquadPickerWindow<PayloadWindow<TWindow>, TCard> {
    REFLECTED_TEMPLATE(MissionPickerWindow, SquadPickerWindow<PayloadWindow<TWindow>, TCard>) { FIELD(timeText); }

public:
    struct Payload {
        const cr::ScoutingMissionConfig* ScoutingMissionConfig = nullptr;
    };

protected:
    void ViewTime() { ShowSquadMissionTime(*timeText, *_scoutingManager, _mission); }

    Handle<Label> timeText;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    const cr::ScoutingMissionConfig* _mission = nullptr;
};

// The player's cars, to choose the squad's; a car away on a mission is marked. Shows the mission's time with the
// chosen car.
class SelectTransportWindow : public MissionPickerWindow<SelectTransportWindow, TransportItemView> {
    REFLECTED(SelectTransportWindow, MissionPickerWindow<SelectTransportWindow, TransportItemView>)

public:
    void Initialize(const Payload& payload);

private:
    void UpdateItems();
    void SelectItem(TransportItemView& card);

    Handle<Transform> itemParent;
    Handle<Button> garageButton;
    Handle<Button> selectButton;
    Handle<Label> hintLabel;
    Injected<ILocationManager> _locationManager;
};

// The player's boosters, to choose the squad's; a second press on the chosen one takes it out again.
class SelectBoosterWindow : public MissionPickerWindow<SelectBoosterWindow, BoosterItemView> {
    REFLECTED(SelectBoosterWindow, MissionPickerWindow<SelectBoosterWindow, BoosterItemView>)

public:
    void Initialize(const Payload& payload);

private:
    void CreateItemsViews();
    void MarkCurrentItems();
    void HandleBoosterClicked(BoosterItemView& card);
    // Opens the larger view on the squad's booster, or on the first one held.
    void HandleViewButtonClicked();

    Handle<Transform> parent;
    Handle<Button> viewButton;
    Handle<ChangeUIButtonActivityWithVisual> viewChangeUIButton;
    Handle<Label> nameText;
    Handle<SceneObject> emptyText;
};

// A larger look at the boosters held, one at a time with its name and what it does, and a button that gives the
// looked-at one to the squad.
class BoostersPreviewWindow : public SquadPickerWindow<PayloadWindow<BoostersPreviewWindow>, BoosterItemView> {
    REFLECTED(BoostersPreviewWindow, SquadPickerWindow<PayloadWindow<BoostersPreviewWindow>, BoosterItemView>)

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

    Handle<Transform> parent;
    Handle<Button> selectButton;
    Handle<ChangeUIButtonActivityWithVisual> selectChangeUIButton;
    Handle<BoosterItemView> currentBoosterItemView;
    Handle<Label> nameText;
    Handle<Label> descriptionText;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IScoutingMissionsManager> _scoutingManager;
    Handle<BoosterItemView> _selected;
};

}  // namespace cr
