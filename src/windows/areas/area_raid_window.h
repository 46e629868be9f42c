#pragma once

#include <memory>
#include <vector>

#include "framework/filters/unit_filter.h"
#include "ui/windows/payload_window.h"

namespace cr {

class Area;
class BaseBattleAbility;
class Button;
class ChangeUIButtonActivityWithVisual;
class Character;
class CharactersGroup;
class HeroFightItemView;
class HeroItem;
class ICondition;
class IHeroesManager;
class IInventoryManager;
class ILocationManager;
class IWindowManager;
class Image;
class IObjectCreator;
class IUnitManager;
class Label;
class LocationAreaBattleAbility;
class SpawnSquadAbility;

// The raid on one area: the player picks a hero from the cards of their own, the squads stand ready on the battle
// ground behind the window, and the enemy's power is set against the player's. The fight button starts the raid,
// whose outcome is decided at that moment; closing without a fight sends the squads home.
class AreaRaidWindow : public PayloadWindow<AreaRaidWindow> {
    REFLECTED(AreaRaidWindow, PayloadWindow<AreaRaidWindow>)

public:
    struct Payload {
        Handle<cr::Area> Area;
    };

    void Initialize(const Payload& payload);

    // The fight-button rule: no wave and no raid running, a free worker about, no enemy in the streets, a hero
    // chosen.
    bool CanFight() const;

private:
    void OnDispose() override;

    void OnFightClick();
    void OnHeroesClick();
    void HandleHeroChanged(const std::shared_ptr<HeroItem>& hero);
    void SpawHeroItemViews();
    void HandleInventoryChanged() { SpawHeroItemViews(); }
    void SortViews();
    void ShowEnemySide();
    void ShowPlayerSide();
    void UpdateButtons();
    void DeactiveOnClose();
    SpawnSquadAbility* PlayerSquad() const;
    std::vector<SpawnSquadAbility*> Squads() const;

    Handle<Button> _fightButton;
    Handle<Button> _heroesButton;
    Handle<ChangeUIButtonActivityWithVisual> _raidButtonActivity;
    const CharactersGroup* _workersGroup = nullptr;
    Handle<SceneObject> _canNotAttackPanel;
    Handle<Label> _titleText;
    Handle<Label> _playerPowerText;
    Handle<Label> _enemyPowerText;
    Handle<Image> _enemyIconImage;
    Handle<Image> _playerIconImage;
    Handle<Image> _emptyIconImage;
    Handle<HeroFightItemView> _heroItemPrefab;
    Handle<Transform> _parentHeroItems;
    Handle<SceneObject> _notification;
    std::shared_ptr<ICondition> _notificationCondition;

    Injected<IInventoryManager> _inventoryManager;
    Injected<IUnitManager> _unitManager;
    Injected<IHeroesManager> _heroesManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<ILocationManager> _locationManager;
    Injected<IWindowManager> _windowManager;

    std::vector<Handle<HeroFightItemView>> _heroViews;
    Handle<cr::Area> _area;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    std::shared_ptr<UnitFilter<Character>> _enemies;
    std::shared_ptr<UnitFilter<cr::Area>> _areas;
    Handle<BaseBattleAbility> _battleAbility;
    Handle<LocationAreaBattleAbility> _areaBattleAbility;
    bool _isRaidStarted = false;
    std::shared_ptr<HeroItem> _chosenHero;
    CompositeDisposable _filters;
};

}  // namespace cr
