/*
 * Ties the chosen car to its cell, its effect list and its upgrade button. Initialize puts the
 * panel in its empty state and hands the subscription group to the owner; Setup then brings in a
 * car and listens to it, to the wallet and to the button. Those events lead to UpdateValues, which
 * redraws price and button, or to Upgrade, which asks the upgrade manager for a level and plays
 * the effect.
 */
#include "windows/garage/transport_item_upgrade_view.h"

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/formatters/price_formatter.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "windows/garage/transport_item_info_view.h"
#include "windows/garage/transport_item_view.h"

namespace cr {

DESCRIBE(TransportItemUpgradeView) {
    FIELD(bgColorByGrade);
    FIELD(contentBgColorByGrade);
    FIELD(bgImage);
    FIELD(contentBgImage);
    FIELD(gradeLabel);
    FIELD(itemView);
    FIELD(itemInfoView);
    FIELD(costIconImage);
    FIELD(costValueLabel);
    FIELD(upgradeButton);
    FIELD(upgradeButtonActivity);
    FIELD(costPanel);
    FIELD(maxPanel);
}

// To be called before Setup, so that the owner already holds the group that Setup fills.
void TransportItemUpgradeView::Initialize(IGroupedDisposable& owner) {
    owner.Add(_disposable);
    _item = nullptr;
    UpdateValues();
    itemView->SetItem(nullptr);
    itemInfoView->Setup(nullptr);
}

void TransportItemUpgradeView::Setup(std::shared_ptr<TransportItem> item) {
    // The group is emptied, not replaced: the owner holds this very object, and subscriptions in a
    // new one would not end with it.
    _disposable->Dispose();
    _item = std::move(item);
    if (_item) {
        _item->GradeChangedAction.AddListener(this, [this](int) { UpdateValues(); }).AddTo(*_disposable);
        _item->LevelChangedAction.AddListener(this, [this](int) { UpdateValues(); }).AddTo(*_disposable);
        _walletManager->OnCurrencyChanged
            .AddListener(this,
                         [this](const CurrencyConfig* currency) {
                             // The price's look and the button depend on the balance, so a change
                             // in the car's own currency calls for a redraw; other currencies are
                             // passed over.
                             if (_item && currency == _item->Config()->UpgradeCurrency) {
                                 UpdateValues();
                             }
                         })
            .AddTo(*_disposable);
    }
    UpdateValues();
    itemView->SetItem(_item);
    itemInfoView->Setup(_item);
    upgradeButton->Clicked.AddListener(this, &TransportItemUpgradeView::Upgrade).AddTo(*_disposable);
}

// With no car the colour of grade 0 is used, and a grade without an entry gives white.
Color TransportItemUpgradeView::ColorOf(const std::map<const GradeTypeConfig*, Color>& byGrade) const {
    const GradeTypeConfig* grade =
        _configProvider->Get<TransportOrderGradesTypeConfig>().TryGet(_item ? _item->Grade() : 0);
    const auto found = byGrade.find(grade);
    return found != byGrade.end() ? found->second : Color::White();
}

void TransportItemUpgradeView::UpdateValues() {
    bgImage->SetColor(ColorOf(bgColorByGrade));
    contentBgImage->SetColor(ColorOf(contentBgColorByGrade));
    // With no car there is no grade to show.
    contentBgImage->GetObject().SetActive(_item != nullptr);
    if (!_item) {
        gradeLabel->SetText("");
        costValueLabel->SetText("-");
        upgradeButton->SetInteractable(false);
        upgradeButtonActivity->ChangeActivity(false);
        costPanel->SetActive(true);
        maxPanel->SetActive(false);
        return;
    }
    const GradeTypeConfig* grade = _configProvider->Get<TransportOrderGradesTypeConfig>().TryGet(_item->Grade());
    gradeLabel->SetText(grade ? grade->Name.ToString() : "");
    const CurrencyConfig* currency = _transportUpgradeManager->GetUpgradeCurrency(*_item);
    costIconImage->SetSprite(currency ? currency->Config.TryGet<parts::MainIcon>()->Value : nullptr);
    const double balance = _walletManager->GetCurrency(currency);
    const double cost = _transportUpgradeManager->GetUpgradeCost(*_item);
    costValueLabel->SetText(PriceFormatter::BuildPrice(balance, cost));
    const bool isMax = _transportUpgradeManager->IsLevelMax(*_item);
    // An exact balance is enough: 500 against a cost of 500 enables the button. At the level cap
    // it stays off whatever the balance, and the max panel takes the cost panel's place.
    const bool isActive = balance >= cost && !isMax;
    upgradeButton->SetInteractable(isActive);
    upgradeButtonActivity->ChangeActivity(isActive);
    maxPanel->SetActive(isMax);
    costPanel->SetActive(!isMax);
}

// Does not redraw the price or level itself; that is left to the listeners added in Setup. A
// refused upgrade plays no effect.
void TransportItemUpgradeView::Upgrade() {
    if (!_item || !_transportUpgradeManager->UpgradeLevel(*_item)) {
        return;
    }
    // A quick second tap may come while the cell is still growing. Without the kill and the reset
    // to 1, two tweens would work on one scale and the new one would start partway.
    _itemViewScaleTween.Kill();
    Transform& cell = itemView->GetTransform();
    cell.SetLocalScale(Vec3(1));
    _itemViewScaleTween = TweenSequence(this)
                              .Append(TweenScale(cell, 1.1f, 0.1f).SetEase(Ease::OutCubic))
                              .Append(TweenScale(cell, 1.0f, 0.2f).SetEase(Ease::InOutCubic));
    // Flashes both backgrounds white and fades them back. The end colour is looked up by grade,
    // not read from the image, which may still be partly white from the flash before.
    for (const auto& [image, color] :
         {std::pair{bgImage, ColorOf(bgColorByGrade)}, std::pair{contentBgImage, ColorOf(contentBgColorByGrade)}}) {
        image->SetColor(Color::White());
        TweenColor(Handle<Graphic>(image.Get()), color, 0.2f).SetEase(Ease::InOutCirc);
    }
}

}  // namespace cr
