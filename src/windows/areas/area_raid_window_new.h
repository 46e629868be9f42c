#pragma once

#include <memory>

#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Area;
class Button;
class Character;
class CharactersGroup;
class IHeroesManager;
class Image;
class IUnitManager;
class Label;
class LocationAreaBattleAbility;
class ProgressBar;
class SpawnSquadAbility;
class ToggleableWidget;

// The raid on one area with the player's own people: add and remove buttons put up to twenty free workers into the
// squad, one bar sets the player's power against the enemy's, another shows how much of the area is still to take.
class AreaRaidWindowNew : public PayloadWindow<AreaRaidWindowNew> {
    REFLECTED(AreaRaidWindowNew, PayloadWindow<AreaRaidWindowNew>)

public:
    static constexpr int MaxUnits = 20;

    struct Payload {
        Handle<cr::Area> Area;
    };

    void Initialize(const Payload& payload);

    // True adds one worker to the squad, false takes the last one away.
    void ChangeCountUnits(bool isAdd);

    // The share of the area still to be captured: 1 - progress / stages, empty without stages.
    static float CaptureShareLeft(int progress, int stages);

private:
    void OnDispose() override;

    void OnFightClick();
    void RefreshWorkersViews();
    void ChangeWorkersCountStats();
    void ShowEnemySide();
    void ShowPlayerSide();
    void ShowPowerBar();
    void CheckStateButtons();
    void DeactiveOnClose();
    SpawnSquadAbility* PlayerSquad() const;
    std::vector<SpawnSquadAbility*> Squads() const;

    Handle<Button> _addButton;
    Handle<Button> _removeButton;
    Handle<Button> _fightButton;
    Handle<ToggleableWidget> _addToggleableWidget;
    Handle<ToggleableWidget> _removeToggleableWidget;
    Handle<ToggleableWidget> _fightToggleableWidget;
    Handle<ToggleableWidget> _powerProgressToggleableWidget;
    Handle<ProgressBar> _resourcesProgressBar;
    Handle<ProgressBar> _powerProgressBar;
    Handle<Label> _titleText;
    Handle<Label> _playerPowerText;
    Handle<Label> _enemyPowerText;
    Handle<Label> _countWorkersText;
    Handle<Label> _countStockText;
    Handle<Label> _countFightersText;
    const CharactersGroup* _workersGroup = nullptr;
    Handle<Image> _areaIconImage;
    LocalizedString _countFightersLocalizeKey;

    Injected<IUnitManager> _unitManager;
    Injected<IHeroesManager> _heroesManager;
    Handle<cr::Area> _area;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    Handle<LocationAreaBattleAbility> _areaBattleAbility;
    bool _isRaidStarted = false;
    int _countUnits = 0;
    CompositeDisposable _filters;
    CompositeDisposable _businessWorkers;
};

}  // namespace cr
