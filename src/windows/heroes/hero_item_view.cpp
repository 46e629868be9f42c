/*
 * Draws a hero's card from its config and the inventory, and keeps it current through events. Init
 * binds the card to one hero: it drops the previous bindings, draws the parts once and subscribes
 * last. Later events go through ChangeBySubscribe, which redraws ownership, level, stars, tokens
 * and the notification, but not the images.
 */
#include "windows/heroes/hero_item_view.h"

#include "app/configs/config_parts.h"
#include "economy/business/config/business_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/tween/transform_tweens.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/conditions/i_condition.h"
#include "windows/heroes/star_item_view.h"

namespace cr {

DESCRIBE(HeroItemView::StateArt) {
    FIELD(Back);
    FIELD(Points);
}

DESCRIBE(HeroItemView) {
    FIELD(iconImage);
    FIELD(backImage);
    // A card prefab may leave this out, as with nameText, so both are tested before use.
    FIELD(pointsImage).Optional();
    FIELD(typeIconImage);
    FIELD(starItemViews);
    FIELD(levelText);
    FIELD(nameText).Optional();
    FIELD(button);
    FIELD(activePanel);
    FIELD(deactivePanel);
    FIELD(notification);
    FIELD(stateArts);
    FIELD(counTokensText);
    FIELD(tokensProgressBar);
    FIELD(notificationCondition);
}

void HeroItemView::Init(const cr::HeroItemConfig* config, std::function<void(const cr::HeroItemConfig*)> onClick) {
    // Lets Init run again on the same card. Without it the click, inventory and condition
    // callbacks of the earlier binding would fire beside the new ones. It has to precede the
    // filter, which is built into the same group.
    _disposable.Dispose();
    _businesses = NewFilter<Business>().With<HeroAppointmentAbility>().Build(_disposable);
    OnClickAction = std::move(onClick);
    HeroItemConfig = config;
    button->Clicked
        .AddListener(this,
                     [this] {
                         // Calling an empty std::function throws, so a card without a handler
                         // ignores the click.
                         if (OnClickAction) {
                             OnClickAction(HeroItemConfig);
                         }
                     })
        .AddTo(_disposable);
    _heroItem = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, config);
    CheckNotification();
    ViewImages();
    ChangeState();
    TryViewLevel();
    TryViewStars();
    TryViewCountTokens();
    Subscribes();
}

// The card follows its hero's level, stars and tokens for as long as it shows that hero.
void HeroItemView::Subscribes() {
    // The hero passed by the event is ignored, so a change to another hero redraws this card too;
    // the redraw reads its own hero again and gives the same result.
    _heroesManager->OnHeroLevelChanged.AddListener(this, [this](HeroItem*) { ChangeBySubscribe(); }).AddTo(_disposable);
    _heroesManager->OnHeroPartsStarChanged.AddListener(this, [this](HeroItem*) { ChangeBySubscribe(); })
        .AddTo(_disposable);
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, [this](const auto&) { ChangeBySubscribe(); })
        .AddTo(_disposable);
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, [this](const auto&) { ChangeBySubscribe(); })
        .AddTo(_disposable);
}

void HeroItemView::ChangeSelect(bool isSelected) {
    GetObject().SetActive(isSelected);
}

void HeroItemView::ViewAnim(float delay) {
    Transform& transform = GetTransform();
    // Stops a pop-in that is still running, so that two tweens do not drive the same scale. The
    // scale drops to zero at once, which keeps the card out of sight during the delay.
    KillTweens(transform);
    transform.SetLocalScale(Vec3(0));
    TweenScale(transform, 1, _speedAnim).SetDelay(delay).SetEase(Ease::InOutQuint);
}

void HeroItemView::ViewImages() {
    const auto* icon = HeroItemConfig->Parts.TryGet<parts::MainIcon>();
    iconImage->SetSprite(icon ? icon->Value : nullptr);
    if (nameText) {
        const auto* name = HeroItemConfig->Parts.TryGet<parts::Name>();
        nameText->SetText(name ? name->ToString() : HeroItemConfig->HeroName.ToString());
    }
    // A grade outside the list leaves the plate as it was: with three arts, grades 0 to 2 are
    // drawn and 3 is skipped.
    if (HeroItemConfig->Grade >= 0 && HeroItemConfig->Grade < static_cast<int>(stateArts.size())) {
        const StateArt& art = stateArts[HeroItemConfig->Grade];
        backImage->SetSprite(art.Back);
        if (pointsImage) {
            pointsImage->SetSprite(art.Points);
        }
    }
    if (HeroItemConfig->HeroType) {
        typeIconImage->SetSprite(HeroItemConfig->HeroType->IconBack);
    }
    // The hero's business stands in for its speciality where it has one.
    for (const Business& business : *_businesses) {
        // Hidden until a match turns it on again and ends the loop. If there are businesses but
        // none has this hero, the icon stays hidden; with no businesses the loop does not run and
        // the speciality icon stays.
        typeIconImage->GetObject().SetActive(false);
        if (business.GetAbility<HeroAppointmentAbility>()->HeroItemConfig() == HeroItemConfig) {
            if (const auto* small = business.BusinessConfig->Configs.TryGet<parts::BusinessSmallIcon>()) {
                typeIconImage->SetSprite(small->Value);
            }
            typeIconImage->GetObject().SetActive(true);
            break;
        }
    }
}

void HeroItemView::ChangeState() {
    IsActive = _inventoryManager->Count(HeroItemConfig) > 0;
    activePanel->SetActive(IsActive);
    deactivePanel->SetActive(!IsActive);
    if (!IsActive) {
        notification->SetActive(false);
    }
}

void HeroItemView::TryViewLevel() {
    if (_heroItem) {
        // Levels count from zero, so level 0 reads LV.1.
        levelText->SetText(Format("LV.{0}", _heroItem->Level() + 1));
    }
}

void HeroItemView::TryViewStars() {
    if (_heroItem) {
        StarItemView::ShowStars(starItemViews, *_heroItem);
    }
}

void HeroItemView::TryViewCountTokens() {
    auto token = InventoryManagerExtensions::GetHeroToken(*_inventoryManager, HeroItemConfig);
    const int count = token ? token->Count() : 0;
    const int needed = HeroItemConfig->TokensToOpen;
    counTokensText->SetText(Format("{0}/{1}", count, needed));
    // The cast keeps the fraction: 3 of 10 tokens fill 0.3, where integer division would give 0. A
    // hero that needs no tokens gets a full bar instead of a division by zero.
    tokensProgressBar->SetFillAmount(needed > 0 ? static_cast<float>(count) / needed : 1.F);
}

void HeroItemView::ChangeBySubscribe() {
    // Picks up a hero unlocked while its card is on screen. When none is found, the item held so
    // far is kept.
    if (auto hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, HeroItemConfig)) {
        _heroItem = std::move(hero);
    }
    ChangeState();
    TryViewLevel();
    TryViewStars();
    TryViewCountTokens();
    UpdateNotification();
}

void HeroItemView::CheckNotification() {
    if (!notificationCondition) {
        return;
    }
    // The condition arrives as a described field, so its services are injected before it is first
    // asked.
    Inject(notificationCondition);
    notificationCondition->AddChangeValidCallback([this] { UpdateNotification(); }, _disposable);
    UpdateNotification();
}

void HeroItemView::UpdateNotification() {
    if (notificationCondition) {
        notification->SetActive(notificationCondition->IsValid({HeroItemConfig}));
    }
}

}  // namespace cr
