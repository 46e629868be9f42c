/*
 * Builds the shop window from blocks of item cards and scrolls it to a block on request. The
 * window initializes its blocks, each block finds its config in the current location's shop and
 * makes one card per item config from a template. A block hides itself when it has no config, no
 * cards or a rule that does not hold. Timed blocks also count down to midnight and rebuild their
 * cards when the shop renews their type.
 */
#include "windows/shop/shop_window.h"

#include <algorithm>

#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/frame/engine.h"
#include "engine/scene/scene_object.h"
#include "meta/shop/i_shop_manager.h"
#include "quests/conditions/i_condition.h"
#include "windows/shop/shop_item_view.h"

namespace cr {

DESCRIBE(BaseShopItemsBlockView) {
    FIELD(_typeShop).Required();
    FIELD(_headText).Optional();
    FIELD(_itemsParent);
    FIELD(_itemTemplate);
}

DESCRIBE(ShopItemsBlockWithTimeView) {
    FIELD(_timeText);
    FIELD(_timerObject).Optional();
}

DESCRIBE(DailyShopItemsBlockView) {}

DESCRIBE(PromotionsShopItemsBlockView) {
    FIELD(_firstLocationItemTemplate).Optional();
}

DESCRIBE(HardShopItemsBlockView) {}

DESCRIBE(HeroShopItemsBlockView) {}

DESCRIBE(OfferShopItemsBlockView) {}

DESCRIBE(ShopWindow) {
    FIELD(_scrollRect);
    FIELD(_baseShopItemsBlockViews);
    FIELD(_deactiveFirstShopItemsBlockViews);
}

// Disposing first lets Init run again without doubling its listeners, so derived blocks must
// subscribe after this call. A null _blockConfig afterwards tells them that the block is off and
// they should stop.
void BaseShopItemsBlockView::Init() {
    _disposable.Dispose();
    const ShopConfigs* shop = _locationManager->CurrentLocation().ShopConfigs;
    _blockConfig = shop ? shop->Block(_typeShop) : nullptr;
    if (!_blockConfig) {
        GetObject().SetActive(false);
        return;
    }
    if (const auto* name = _blockConfig->Parts.TryGet<parts::Name>(); name && _headText) {
        _headText->SetText(name->ToString());
    }
    if (_blockConfig->Condition) {
        _blockConfig->Condition->AddChangeValidCallback([this] { UpdateVisibility(); }, _disposable);
    }
    InitViews();
}

// Renewal replaces the cards, not the block's own listeners. The subscription lasts until the next
// Init.
void BaseShopItemsBlockView::FollowRenewal() {
    _shopManager->OnUpdateDataAction
        .AddListener(this,
                     [this](TypeShop type) {
                         if (type == _typeShop) {
                             InitViews();
                         }
                     })
        .AddTo(_disposable);
}

void BaseShopItemsBlockView::InitViews() {
    for (const auto& view : _views) {
        if (view) {
            Destroy(&view->GetObject());
        }
    }
    _views.clear();
    const BaseShopItemView& itemTemplate = ItemTemplate();
    // The plain template is hidden even when ItemTemplate picked another one, or it would stand
    // among the cards as an extra item.
    _itemTemplate->GetObject().SetActive(false);
    itemTemplate.GetObject().SetActive(false);
    for (const ShopItemConfig* config : _shopManager->GetShopItemConfigs(_typeShop)) {
        BaseShopItemView& view = Instantiate(itemTemplate, _itemsParent.Get());
        // The copy is made from a template that was just switched off, so it has to be switched
        // on.
        view.GetObject().SetActive(true);
        view.Init(_typeShop, *config);
        _views.emplace_back(&view);
    }
    UpdateVisibility();
}

// Needs a block config; Init returns before anything can call this without one.
void BaseShopItemsBlockView::UpdateVisibility() {
    GetObject().SetActive(!_views.empty() && (!_blockConfig->Condition || _blockConfig->Condition->IsValid()));
}

void ShopItemsBlockWithTimeView::Init() {
    BaseShopItemsBlockView::Init();
    if (!_blockConfig) {
        return;
    }
    if (_timerObject) {
        _timerObject->SetActive(true);
    }
    _timeManager->SecondTickAction.AddListener(this, &ShopItemsBlockWithTimeView::UpdateTime)
        .WithInvoke()
        .AddTo(_disposable);
    FollowRenewal();
}

// Without a format part the bare time is shown. The target is midnight, not a date kept by the
// items.
void ShopItemsBlockWithTimeView::UpdateTime() {
    const auto* format = _blockConfig ? _blockConfig->Parts.TryGet<parts::TimeNextIn>() : nullptr;
    const std::string time = TimeFormatter::ToShortTime(_timeManager->TimeToMidnight());
    _timeText->SetText(format ? Format(format->ToString(), time) : time);
}

// Hidden here in all locations, because the base hides only the plain template and the one in use.
void PromotionsShopItemsBlockView::Init() {
    if (_firstLocationItemTemplate) {
        _firstLocationItemTemplate->GetObject().SetActive(false);
    }
    ShopItemsBlockWithTimeView::Init();
}

const BaseShopItemView& PromotionsShopItemsBlockView::ItemTemplate() const {
    return _firstLocationItemTemplate && _locationManager->CurrentLocationIndex() == 0 ? *_firstLocationItemTemplate
                                                                                       : *_itemTemplate;
}

// The cards exist only after the base Init, so their rules are followed from here. When an offer's
// rule changes, the whole block may have to appear or go.
void OfferShopItemsBlockView::Init() {
    BaseShopItemsBlockView::Init();
    if (!_blockConfig) {
        return;
    }
    for (const Handle<BaseShopItemView>& view : _views) {
        if (const auto* config = view->Config(); config && config->Condition) {
            config->Condition->AddChangeValidCallback([this] { UpdateVisibility(); }, _disposable);
        }
    }
}

// The base only counts cards, but offer cards can be hidden one by one: three cards whose rules
// all fail would leave a bare heading, so the block hides.
void OfferShopItemsBlockView::UpdateVisibility() {
    const bool isAnyShown = std::ranges::any_of(_views, [](const Handle<BaseShopItemView>& view) {
        const auto* offer = view ? dynamic_cast<const OfferShopItemView*>(view.Get()) : nullptr;
        return offer && offer->IsShown();
    });
    GetObject().SetActive(isAnyShown && (!_blockConfig->Condition || _blockConfig->Condition->IsValid()));
}

void ShopWindow::Initialize() {
    if (_locationManager->CurrentLocationIndex() == 0) {
        for (const auto& hidden : _deactiveFirstShopItemsBlockViews) {
            // Taken out of the list before the loop below, which would switch the block on again.
            std::erase(_baseShopItemsBlockViews, hidden);
            hidden->GetObject().SetActive(false);
        }
    }
    for (const auto& block : _baseShopItemsBlockViews) {
        // Switched on before Init, since Init may switch the block off and must have the last
        // word.
        block->GetObject().SetActive(true);
        block->Init();
    }
    _scrollRect->ScrollToStart();
}

void ShopWindow::MoveToType(TypeShop typeShop) {
    // A hidden block is no target; the window then stays where it is.
    const auto block = std::ranges::find_if(_baseShopItemsBlockViews, [typeShop](const auto& view) {
        return view && view->Type() == typeShop && view->GetObject().IsActiveSelf();
    });
    if (block == _baseShopItemsBlockViews.end()) {
        return;
    }
    const float top = _scrollRect->OffsetOf(*(*block)->GetComponent<RectTransform>());
    // The canvas is always the same height in its own units, whatever the screen's pixels.
    const float screen = std::max(Engine::Current().Screen().Size().y, 1.0f);
    const float limit = _scrollRect->Content().Height() - Canvas::ReferenceHeight / screen * screen + DeltaScrollRect;
    // The lower bound is applied last, so it wins: a limit of 1500 and a top of 1800 give 1500,
    // while a limit of -200 gives 0.
    const float target = std::max(std::min(limit, top), 0.0f);
    // A scroll still running from an earlier call would fight the new one over the offset.
    _scrolling.Kill();
    _scrollRect->StopMovement();
    ScrollView& scroll = *_scrollRect;
    _scrolling = TweenValue(this, scroll.Offset(), target, Speed, [&scroll](float offset) { scroll.SetOffset(offset); })
                     .SetEase(Ease::OutCirc)
                     .SetUnscaled()
                     .AddTo(_disposable);
}

}  // namespace cr
