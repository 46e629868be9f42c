/*
 * Lets the player pick a hero, compare the two powers and start a raid on one area. Initialize
 * subscribes to battles, characters, inventory and heroes, and their changes lead back to
 * UpdateButtons or ShowPlayerSide. Choosing a hero changes the squad's leader, then the labels and
 * buttons. Closing runs DeactiveOnClose, which sends the squads home unless OnFightClick has
 * marked the raid as started.
 */
#include "windows/areas/area_raid_window.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "quests/conditions/i_condition.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/hero_fight_item_view.h"
#include "windows/areas/raid_squads.h"
#include "windows/heroes/heroes_window.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"
#include "world/characters/inventory_item_ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

DESCRIBE(AreaRaidWindow) {
    FIELD(_fightButton);
    FIELD(_heroesButton);
    FIELD(_raidButtonActivity).Optional();
    FIELD(_workersGroup).Required();
    FIELD(_canNotAttackPanel);
    FIELD(_titleText);
    FIELD(_playerPowerText);
    FIELD(_enemyPowerText);
    FIELD(_enemyIconImage);
    FIELD(_playerIconImage);
    FIELD(_emptyIconImage);
    FIELD(_heroItemPrefab);
    FIELD(_parentHeroItems);
    FIELD(_notification).Optional();
    FIELD(_notificationCondition);
}

void AreaRaidWindow::Initialize(const Payload& payload) {
    // Either ability may be missing. Without the area battle both powers show as 0 and no raid can
    // start; without the base battle no wave is counted as active.
    _areaBattleAbility = _unitManager->Get<LocationAreaBattleAbility>();
    _battleAbility = _unitManager->Get<BaseBattleAbility>();
    if (_battleAbility) {
        _battleAbility->BattleStartedAction.AddListener(this, [this](Business*) { UpdateButtons(); })
            .AddTo(_disposable);
        _battleAbility->BattleEndedAction.AddListener(this, &AreaRaidWindow::UpdateButtons).AddTo(_disposable);
    }
    _fightButton->Clicked.AddListener(this, &AreaRaidWindow::OnFightClick).AddTo(_disposable);
    _heroesButton->Clicked.AddListener(this, &AreaRaidWindow::OnHeroesClick).AddTo(_disposable);
    // The filters live in _filters, apart from the listeners in _disposable. This one has no
    // change listener here; CanFight walks it when asked.
    _areas = NewFilter<cr::Area>().With<AreaRaidAbility>().Build(_filters);
    _area = payload.Area;
    _freeWorkers =
        NewFilter<Character>().With<CharacterWorkerAbility>().Without<CharacterEmployedAbility>().Build(_filters);
    // A character with both the enemy and the worker ability isn't counted, so it doesn't block a
    // raid.
    _enemies = NewFilter<Character>().With<EnemyAbility>().Without<CharacterWorkerAbility>().Build(_filters);
    _freeWorkers->ChangedAction.AddListener(this, &AreaRaidWindow::UpdateButtons).AddTo(_disposable);
    _enemies->ChangedAction.AddListener(this, &AreaRaidWindow::UpdateButtons).AddTo(_disposable);
    _inventoryManager->InventoryDeferredChangeAction
        .AddListener(this, [this](const InventoryDeferredChangeArgs&) { HandleInventoryChanged(); })
        .AddTo(_disposable);
    _heroesManager->OnHeroLevelChanged.AddListener(this, [this](HeroItem*) { ShowPlayerSide(); }).AddTo(_disposable);

    _titleText->SetText(_area->AreaConfig->GetLocalizedName());
    // The squads are spawned and the area handed over before ShowEnemySide and ShowPlayerSide ask
    // the battle for its powers.
    for (SpawnSquadAbility* squad : Squads()) {
        squad->SpawnUnits();
    }
    if (_areaBattleAbility) {
        _areaBattleAbility->AddArea(*_area);
    }
    SpawHeroItemViews();
    ShowEnemySide();
    ShowPlayerSide();
    UpdateButtons();
    // Hidden first, so that it stays off when there is no condition to decide.
    if (_notification) {
        _notification->SetActive(false);
    }
    if (_notificationCondition && _notification) {
        // Injected before its first use. The callback reports later changes, so show is also
        // called once by hand for the present state.
        _objectCreator->InjectInstance(_notificationCondition);
        const auto show = [this] { _notification->SetActive(_notificationCondition->IsValid()); };
        _notificationCondition->AddChangeValidCallback(show, _disposable);
        show();
    }
}

std::vector<SpawnSquadAbility*> AreaRaidWindow::Squads() const {
    return RaidSquads(_area.Get(), _workersGroup);
}

SpawnSquadAbility* AreaRaidWindow::PlayerSquad() const {
    return RaidPlayerSquad(_area.Get(), _workersGroup);
}

// Destroys the earlier cards before making new ones, so a window refreshed in place doesn't show
// its heroes twice.
void AreaRaidWindow::SpawHeroItemViews() {
    for (const Handle<HeroFightItemView>& view : _heroViews) {
        if (view) {
            cr::Destroy(&view->GetObject());
        }
    }
    _heroViews.clear();
    const HeroesCollection* collection = _locationManager->CurrentLocation().HeroesCollection;
    for (const HeroItemConfig* config : collection ? collection->Configs : std::vector<const HeroItemConfig*>{}) {
        const std::shared_ptr<HeroItem> hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, config);
        // A config for which the inventory yields no hero, or a hero without a config, gets no
        // card.
        if (!hero || !hero->Config()) {
            continue;
        }
        HeroFightItemView& view = _objectCreator->Instantiate(*_heroItemPrefab, _parentHeroItems.Get());
        view.GetObject().SetName(Format("HeroFightItem_{0}", hero->Config()->OnlineConfigId));
        view.Init(hero, [this](const std::shared_ptr<HeroItem>& chosen) { HandleHeroChanged(chosen); });
        view.ChangeSelect(_chosenHero.get());
        _heroViews.emplace_back(view);
    }
    SortViews();
}

// Strongest first; of equal power the higher grade first.
void AreaRaidWindow::SortViews() {
    // The second sort is stable, so it keeps the grade order among equal powers. Power/grade pairs
    // 10/2, 5/3 and 10/1 become 10/1, 10/2, 5/3 by grade, then 5/3, 10/1, 10/2 by power.
    std::ranges::stable_sort(_heroViews, {}, [](const Handle<HeroFightItemView>& view) { return view->Grade(); });
    std::ranges::stable_sort(_heroViews, {}, [](const Handle<HeroFightItemView>& view) { return view->Power(); });
    for (const Handle<HeroFightItemView>& view : _heroViews) {
        // Each card moves in front of those before it, which reverses the ascending list: 5/3,
        // 10/1, 10/2 ends as 10/2, 10/1, 5/3.
        view->GetObject().SetAsFirstSibling();
    }
}

void AreaRaidWindow::ShowEnemySide() {
    _enemyPowerText->SetText(
        CurrencyFormatter::ToShortCurrency(_areaBattleAbility ? _areaBattleAbility->GetEnemyPower() : 0));
    // Without a hero icon in the config, the image keeps the sprite that it has.
    if (_area->AreaConfig->IconHero) {
        _enemyIconImage->SetSprite(_area->AreaConfig->IconHero);
    }
}

void AreaRaidWindow::ShowPlayerSide() {
    _playerPowerText->SetText(
        CurrencyFormatter::ToShortCurrency(_areaBattleAbility ? _areaBattleAbility->GetGeneralPlayerPower() : 0));
    const bool hasHero = _chosenHero != nullptr;
    if (hasHero) {
        if (const auto* icon = _chosenHero->Config()->Parts.TryGet<parts::MainIcon>()) {
            _playerIconImage->SetSprite(icon->Value);
        }
    }
    // The portrait and the empty placeholder share one condition, so exactly one of them is
    // switched on.
    _playerIconImage->GetObject().SetActive(hasHero);
    _emptyIconImage->GetObject().SetActive(!hasHero);
}

// A raid needs a chosen hero, a free worker, no enemy character, no active wave and no area under
// attack. With two free workers, a hero and nothing else going on it is allowed; a single enemy
// forbids it. A filter not yet built counts as empty, which also forbids it for want of a worker.
bool AreaRaidWindow::CanFight() const {
    const bool isWave = _battleAbility && _battleAbility->BattleActive();
    bool isRaid = false;
    if (_areas) {
        for (const cr::Area& area : *_areas) {
            const auto* raid = area.GetAbility<AreaRaidAbility>();
            isRaid = isRaid || (raid && raid->IsInAttack());
        }
    }
    const bool hasWorker = _freeWorkers && _freeWorkers->Count() > 0;
    const bool hasEnemy = _enemies && _enemies->Count() > 0;
    return !isWave && !isRaid && hasWorker && !hasEnemy && _chosenHero != nullptr;
}

void AreaRaidWindow::UpdateButtons() {
    const bool canFight = CanFight();
    if (_raidButtonActivity) {
        _raidButtonActivity->ChangeActivity(canFight);
    } else {
        _fightButton->SetInteractable(canFight);
    }
    // The panel speaks for an active wave alone. A missing hero or worker disables the button and
    // leaves the panel hidden.
    _canNotAttackPanel->SetActive(_battleAbility && _battleAbility->BattleActive());
}

void AreaRaidWindow::HandleHeroChanged(const std::shared_ptr<HeroItem>& hero) {
    // Stored first, because the card selection, ShowPlayerSide and CanFight below read it.
    _chosenHero = hero;
    // Any gap in the chain of hero, config, model part, model and Character component ends in a
    // null prefab.
    const auto* model = hero && hero->Config() ? hero->Config()->Parts.TryGet<parts::Model>() : nullptr;
    const Character* prefab = model && model->Value ? model->Value->GetComponent<Character>() : nullptr;
    if (SpawnSquadAbility* squad = PlayerSquad()) {
        // A hero whose model is no fighter leads the squad through its default leader.
        if (prefab) {
            squad->SpawnHero(*prefab);
        }
        // Asked after SpawnHero, so the config goes to the body that leads now. With no hero
        // chosen the config is cleared to null.
        if (Character* body = squad->Hero()) {
            body->AddAbility<InventoryItemAbility>().HeroItemConfig = hero ? hero->Config() : nullptr;
        }
    }
    for (const Handle<HeroFightItemView>& view : _heroViews) {
        view->ChangeSelect(_chosenHero.get());
    }
    // Comes after the squad has its new leader, so the power isn't read while the old one still
    // stands there.
    ShowPlayerSide();
    UpdateButtons();
}

void AreaRaidWindow::OnFightClick() {
    // The rule is tested here too: a press on a greyed button still reaches its handler.
    if (!CanFight() || !_areaBattleAbility) {
        return;
    }
    // Must be set before Close: the manager disposes the window during the close, and
    // DeactiveOnClose would otherwise send the squads home as the raid begins.
    _isRaidStarted = true;
    _areaBattleAbility->StartRaid(0);
    Close();
}

void AreaRaidWindow::OnHeroesClick() {
    _windowManager->Open<HeroesWindow>();
}

// Dispose also runs when an open window is refreshed in place, so a refresh clears the chosen hero
// too and, with no raid started, sends the squads home.
void AreaRaidWindow::OnDispose() {
    DeactiveOnClose();
}

void AreaRaidWindow::DeactiveOnClose() {
    if (!_isRaidStarted && _area) {
        SendRaidSquadsHome(_area.Get(), _workersGroup);
    }
    // Reset for the next opening, because a pooled window keeps its fields. A mark left over from
    // one raid would keep the squads out after a later visit without a fight.
    _isRaidStarted = false;
    _chosenHero = nullptr;
    // Runs inside OnDispose, ahead of the base class dropping the listeners in _disposable.
    // Initialize builds the filters again.
    _filters.Dispose();
}

}  // namespace cr
