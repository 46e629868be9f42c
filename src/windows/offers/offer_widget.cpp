/*
 * Puts running offers on the display as widgets made from each offer's own template. The container
 * follows the offer manager's start and stop signals and keeps one widget for each config address,
 * and the widget itself handles its click and countdown. Since widgets are hidden rather than
 * destroyed, an offer that returns needs no second Init.
 */
#include "windows/offers/offer_widget.h"

#include "app/clock/i_time_manager.h"
#include "app/formatters/time_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/scene_object.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"

namespace cr {

DESCRIBE(OfferWidget) {
    FIELD(_button);
    FIELD(_timeBlock).Optional();
    FIELD(_timeText).Optional();
}

DESCRIBE(OffersWidgetContainer) {
    FIELD(_parentContainer);
}

void OfferWidget::Init(const OfferConfig& offerConfig) {
    _offerConfig = &offerConfig;
    // Drops the listeners of an earlier Init, or one click would ask for the offer window twice.
    _disposable.Dispose();
    _button->Clicked.AddListener(this, [this] { _offerManager->ShowWindowOffer(*_offerConfig, Trigger, {}); })
        .AddTo(_disposable);
    // A StartTimer of 0 or less means no countdown: the time block is hidden and no tick is
    // followed.
    const bool isTimed = offerConfig.StartTimer > 0;
    if (_timeBlock) {
        _timeBlock->SetActive(isTimed);
    }
    if (_timeText && isTimed) {
        _timeManager->SecondTickAction.AddListener(this, &OfferWidget::UpdateTime).AddTo(_disposable);
        // Writes the time at once, as the first tick may be up to a second away.
        UpdateTime();
    }
}

void OfferWidget::UpdateTime() {
    Duration left = _offerManager->TimeLeft(*_offerConfig);
    // A tick can come after the end, so 2 seconds past it still reads as zero.
    if (left < Duration::Zero()) {
        left = Duration::Zero();
    }
    _timeText->SetText("<color=white>" + TimeFormatter::ToShortTime(left) + "</color>");
}

void OffersWidgetContainer::OnCreated() {
    _offerManager->ActivateOfferAction.AddListener(this, &OffersWidgetContainer::CreateWidget).AddTo(_disposable);
    _offerManager->DeactivatedOfferAction.AddListener(this, &OffersWidgetContainer::HideWidget).AddTo(_disposable);
    // Offers already running when the container is created are taken from the list.
    for (const OfferConfig* offer : _offerManager->ActiveOffer()) {
        CreateWidget(offer);
    }
}

void OffersWidgetContainer::CreateWidget(const OfferConfig* offer) {
    // An entry whose widget has since been destroyed counts as missing; a new widget then takes
    // its place in the map.
    if (auto found = _offerWidgets.find(offer); found != _offerWidgets.end() && found->second) {
        // An offer that starts again shows its widget again.
        found->second->GetObject().SetActive(true);
        return;
    }
    const OfferWidget* widgetTemplate = _offerManager->GetWidget(*offer);
    // An offer without a template gets no entry, so the manager is asked again at its next start.
    if (!widgetTemplate) {
        return;
    }
    OfferWidget& widget = _objectCreator->Instantiate(*widgetTemplate, _parentContainer.Get());
    widget.Init(*offer);
    _offerWidgets[offer] = Handle<OfferWidget>(&widget);
}

void OffersWidgetContainer::HideWidget(const OfferConfig* offer) {
    if (auto found = _offerWidgets.find(offer); found != _offerWidgets.end() && found->second) {
        found->second->GetObject().SetActive(false);
    }
}

}  // namespace cr
