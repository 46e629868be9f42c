/*
 * Fills a list with a card for each hero of the current location and keeps the cards ordered while
 * the window is open. Initialize creates the cards, orders them and only then animates them,
 * because the animation follows sibling order; after that, level, star part and inventory events
 * lead back to SortItemViews. Two orders exist side by side: `_heroItemViews` stays sorted by
 * grade and feeds the upgrade window's browsing, while the siblings on screen put owned heroes
 * first. The city camera is held off from the end of the opening animation until Close or
 * OnDispose.
 */
#include "windows/heroes/heroes_window.h"

#include <algorithm>

#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "engine/canvas/controls/button.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "quests/conditions/i_condition.h"
#include "ui/widgets/ui_helper.h"
#include "windows/heroes/hero_item_view.h"
#include "windows/heroes/hero_upgrade_window.h"
#include "windows/recruiting/hero_recruiting_window.h"
#include "world/camera/camera_active_ability.h"

namespace cr {

DESCRIBE(HeroesWindow) {
    FIELD(recruitButton).Optional();
    FIELD(notification).Optional();
    FIELD(prefabHeroItemView).Required();
    FIELD(parentItems);
    FIELD(notificationCondition);
}

void HeroesWindow::Initialize() {
    GetObject().SetActive(true);
    // UpdateNotification dereferences both the condition and the badge, so both must exist before
    // it is wired up. The condition is injected before it is used, and the first state is set by
    // hand because the callback reports only changes.
    if (notificationCondition && notification) {
        Inject(notificationCondition);
        notificationCondition->AddChangeValidCallback([this] { UpdateNotification(); }, _disposable);
        UpdateNotification();
    }
    if (recruitButton) {
        recruitButton->Clicked.AddListener(this, [this] { (void)_windowManager->Open<HeroRecruitingWindow>(); })
            .AddTo(_disposable);
    }
    CreateItems();
    SortItemViews();
    PlayAnims();
    _heroesManager->OnHeroLevelChanged.AddListener(this, [this](HeroItem*) { SortItemViews(); }).AddTo(_disposable);
    _heroesManager->OnHeroPartsStarChanged.AddListener(this, [this](HeroItem*) { SortItemViews(); }).AddTo(_disposable);
    // Owned heroes are looked up in the inventory, so its changes can move a card from the locked
    // group to the owned one.
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [this](const auto&) { SortItemViews(); })
        .AddTo(_disposable);
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [this](const auto&) { SortItemViews(); })
        .AddTo(_disposable);
}

// The cards pop in one after another, in the order they stand.
void HeroesWindow::PlayAnims() {
    int index = 0;
    for (SceneObject* child : parentItems->GetObject().Children()) {
        if (auto* view = child->GetComponent<HeroItemView>()) {
            // The index counts only children that carry a card, so the delays run 0, 0.05, 0.1
            // without gaps for other children.
            view->ViewAnim(_delayViewAnim * static_cast<float>(index++));
        }
    }
}

void HeroesWindow::UpdateNotification() {
    notification->SetActive(notificationCondition->IsValid());
}

void HeroesWindow::CreateItems() {
    for (const Handle<HeroItemView>& view : _heroItemViews) {
        if (view) {
            cr::Destroy(&view->GetObject());
        }
    }
    _heroItemViews.clear();
    // A location without a collection leaves the list empty; SortItemViews accepts the same null.
    const HeroesCollection* collection = _locationManager->CurrentLocation().HeroesCollection;
    if (!collection) {
        return;
    }
    for (const HeroItemConfig* config : collection->Configs) {
        SceneObject& card = Instantiate(*prefabHeroItemView, parentItems.Get());
        card.SetName(UIHelper::ReplaceClone(card.Name(), config->HeroName.ToString()));
        auto* view = card.GetComponent<HeroItemView>();
        Require(view != nullptr, "The hero card has no HeroItemView");
        view->Init(config, [this](const HeroItemConfig* clicked) { OnClickItem(clicked); });
        _heroItemViews.emplace_back(view);
    }
}

void HeroesWindow::SortItemViews() {
    // Handles to destroyed cards go first, since the sorting and placing below dereference each
    // one.
    std::erase_if(_heroItemViews, [](const Handle<HeroItemView>& view) { return !view; });
    _heroItems.clear();
    const HeroesCollection* collection = _locationManager->CurrentLocation().HeroesCollection;
    for (const HeroItemConfig* config : collection ? collection->Configs : std::vector<const HeroItemConfig*>{}) {
        std::shared_ptr<HeroItem> hero;
        if (_inventoryManager->TryGetItemByConfig(config, hero)) {
            _heroItems.push_back(std::move(hero));
        }
    }
    // Sorting is stable, so cards of equal grade keep the order in which CreateItems added them.
    std::ranges::stable_sort(_heroItemViews, std::greater<>(),
                             [](const Handle<HeroItemView>& view) { return view->HeroItemConfig->Grade; });
    for (size_t i = 0; i < _heroItemViews.size(); ++i) {
        _heroItemViews[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
    }
    // Higher level first; at equal level more star parts; then higher grade; then the collection's order.
    std::ranges::stable_sort(_heroItems, std::greater<>(), [](const auto& hero) { return hero->Config()->Grade; });
    // The passes run from the weakest key to the strongest, each stable sort keeping the earlier
    // order among equals. At level 5 both, a hero with 3 star parts and grade 0 precedes one with
    // 2 parts and grade 1; swapping the passes would change the ranking.
    std::ranges::stable_sort(_heroItems, std::greater<>(), [](const auto& hero) { return hero->StarPartsCount(); });
    std::ranges::stable_sort(_heroItems, std::greater<>(), [](const auto& hero) { return hero->Level(); });
    // A copy of the child list is walked because SetAsLastSibling reorders the children. Inactive
    // cards move to the end in the order met, so they stay in descending grade.
    const std::vector<SceneObject*> children = parentItems->GetObject().Children();
    for (SceneObject* child : children) {
        auto* view = child->GetComponent<HeroItemView>();
        if (view && !view->IsActive) {
            child->SetAsLastSibling();
        }
    }
    // Indices are filled upwards from 0, so placing one owned card never shifts those already
    // placed. With A locked at grade 3, B owned at grade 2 and C locked at grade 1, the steps give
    // A B C, then B A C, and B takes index 0.
    for (size_t i = 0; i < _heroItems.size(); ++i) {
        for (const Handle<HeroItemView>& view : _heroItemViews) {
            if (view->HeroItemConfig == _heroItems[i]->Config()) {
                view->GetObject().SetSiblingIndex(static_cast<int>(i));
                break;
            }
        }
    }
}

std::vector<const HeroItemConfig*> HeroesWindow::SortHeroItemConfigs() const {
    std::vector<const HeroItemConfig*> configs;
    for (const Handle<HeroItemView>& view : _heroItemViews) {
        configs.push_back(view->HeroItemConfig);
    }
    return configs;
}

void HeroesWindow::OnClickItem(const HeroItemConfig* config) {
    _windowManager->Open<HeroUpgradeWindow>(HeroUpgradeWindow::Payload{config, SortHeroItemConfigs()});
}

void HeroesWindow::OnOpenAnimationComplete() {
    // Waiting for the animation's end keeps the city drawn while the window is still opening.
    SetCameraActive(false);
}

void HeroesWindow::Close() {
    SetCameraActive(true);
    Window::Close();
}

// Gives the camera back even when the window is torn down without Close. Removal may therefore
// come without a matching add, for instance if the window goes before its opening animation
// completes.
void HeroesWindow::OnDispose() {
    SetCameraActive(true);
}

void HeroesWindow::SetCameraActive(bool isActive) {
    // No camera unit, or one without the ability, makes this a no-op. The window itself is the
    // key, so adding and removing must use the same `this`.
    auto* camera = _unitManager->GetUnit<CameraUnit>();
    auto* active = camera ? camera->GetAbility<CameraActiveAbility>() : nullptr;
    if (!active) {
        return;
    }
    if (isActive) {
        active->RemoveDeactivator(this);
    } else {
        active->AddDeactivator(this);
    }
}

}  // namespace cr
