/*
 * Lets the player swap one kind of hero token for another, one for one. The slider and the plus
 * and minus buttons all change _countTokens, and ChangeViews then draws every control from it. The
 * tokens spent are the inventory item found for the hero; the tokens gained are those named in the
 * payload. An inventory change looks the item up again and sets the amount back to 0, so the
 * choice never outlives the stock it was made from.
 */
#include "windows/heroes/exchange_tokens_window.h"

#include <cmath>

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "meta/grades/grade_type_config.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "ui/widgets/toggleable_widget.h"

namespace cr {

DESCRIBE(ExchangeTokensWindow) {
    FIELD(redeemButton);
    FIELD(minusButton);
    FIELD(plusButton);
    FIELD(redeemToggleableWidget);
    FIELD(minusToggleableWidget);
    FIELD(plusToggleableWidget);
    FIELD(slider);
    FIELD(leftIconImage);
    FIELD(rigthIconImage);
    FIELD(leftText);
    FIELD(rightText);
    FIELD(currentValueText);
    FIELD(maxCountText);
    FIELD(emptyHint).Optional();
}

// The payload's token config must be set, since it is dereferenced at once. A missing grade or
// icon only leaves its image without a sprite.
void ExchangeTokensWindow::Initialize(const Payload& payload) {
    _payload = payload;
    const auto* hero = dynamic_cast<const HeroItemConfig*>(_payload.HeroTokenItemConfig->TargetConfig);
    _heroTokenItem = InventoryManagerExtensions::GetHeroTokenGrade(*_inventoryManager, hero);
    slider->SetWholeNumbers(true);
    slider->ValueChanged
        .AddListener(this,
                     [this](float value) {
                         _countTokens = static_cast<int>(std::trunc(value));
                         ChangeViews();
                     })
        .AddTo(_disposable);
    const auto& grades = _configProvider->Get<HeroOrderGradesTypeConfig>();
    const GradeTypeConfig* grade = grades.TryGet(_payload.HeroTokenItemConfig->Grade);
    leftIconImage->SetSprite(grade ? grade->TokenBack : nullptr);
    const auto* icon = _payload.HeroTokenItemConfig->Parts.TryGet<parts::MainIcon>();
    rigthIconImage->SetSprite(icon ? icon->Value : nullptr);
    ViewOnOpen();
    // Covers both kinds of inventory change. ViewOnOpen sets the new range and amount, and
    // ChangeViews must follow it to bring the buttons and texts into line.
    const auto reset = [this](const auto&) {
        ViewOnOpen();
        ChangeViews();
    };
    _inventoryManager->InventoryDeferredChangeAction.AddListener(this, reset).AddTo(_disposable);
    _inventoryManager->InventoryInstantChangeAction.AddListener(this, reset).AddTo(_disposable);
    plusButton->Clicked
        .AddListener(this,
                     [this] {
                         // The limit is read at the tap, so the amount cannot pass the present
                         // stock even if the button still looks enabled.
                         if (_countTokens < MaxCount()) {
                             ++_countTokens;
                         }
                         ChangeViews();
                     })
        .AddTo(_disposable);
    minusButton->Clicked
        .AddListener(this,
                     [this] {
                         if (_countTokens > 0) {
                             --_countTokens;
                         }
                         ChangeViews();
                     })
        .AddTo(_disposable);
    redeemButton->Clicked.AddListener(this, &ExchangeTokensWindow::Redeem).AddTo(_disposable);
    ChangeViews();
}

// Asks the inventory each time instead of keeping a copy. Without an item it gives 0, which leaves
// the slider a range of 0 to 0 and the plus and redeem widgets off.
int ExchangeTokensWindow::MaxCount() const {
    return _heroTokenItem ? _inventoryManager->Count(_heroTokenItem->Config()) : 0;
}

void ExchangeTokensWindow::ViewOnOpen() {
    const auto* hero = dynamic_cast<const HeroItemConfig*>(_payload.HeroTokenItemConfig->TargetConfig);
    _heroTokenItem = InventoryManagerExtensions::GetHeroTokenGrade(*_inventoryManager, hero);
    const int max = MaxCount();
    slider->SetRange(0, static_cast<float>(max));
    slider->SetValue(0);
    _countTokens = 0;
    maxCountText->SetText(Format("/{0}", max));
}

// The slider is set silently because its own listener calls this method; a normal set could call
// back into it. With 3 chosen out of 12, the left text reads 3/12 and the right one 3.
void ExchangeTokensWindow::ChangeViews() {
    const int max = MaxCount();
    minusToggleableWidget->SetState(_countTokens > 0);
    plusToggleableWidget->SetState(_countTokens < max);
    redeemToggleableWidget->SetState(_countTokens > 0);
    slider->SetValueSilently(static_cast<float>(_countTokens));
    leftText->SetText(Format("{0}/{1}", _countTokens, max));
    if (emptyHint) {
        emptyHint->SetActive(max == 0);
    }
    rightText->SetText(Format("{0}", _countTokens));
    currentValueText->SetText(Format("{0}", _countTokens));
}

// The amount is copied first because removing tokens can set off the inventory listeners, which
// put _countTokens back to 0. With 5 chosen, the add still gets 5.
void ExchangeTokensWindow::Redeem() {
    // An amount of 0 is the inventory's to refuse; a grey button takes no tap to ask it.
    const int count = _countTokens;
    if (!_heroTokenItem) {
        return;
    }
    // Tokens are added only after the removal has succeeded, so a refused removal gives nothing.
    if (_inventoryManager->TryRemove(_heroTokenItem->Config(), count, "Exchange Tokens")) {
        _inventoryManager->TryAdd(_payload.HeroTokenItemConfig, count, "Exchange Tokens");
    }
    ChangeViews();
}

}  // namespace cr
