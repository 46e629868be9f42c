#pragma once

#include <map>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "engine/services/injected.h"

namespace cr {

class Button;
class IObjectCreator;
class IOfferManager;
class ITimeManager;
class Label;
class OfferConfig;
class SceneObject;
class Transform;

// One running offer on the heads-up display, with its countdown; a tap shows its window again.
class OfferWidget : public Component {
    REFLECTED(OfferWidget, Component)

public:
    static constexpr const char* Trigger = "WidgetClick";

    void Init(const OfferConfig& offerConfig);
    const OfferConfig* Offer() const { return _offerConfig; }

private:
    void OnDestroyed() override { _disposable.Dispose(); }
    void UpdateTime();

    Injected<IOfferManager> _offerManager;
    Injected<ITimeManager> _timeManager;

    Handle<Button> _button;
    Handle<SceneObject> _timeBlock;
    Handle<Label> _timeText;

    const OfferConfig* _offerConfig = nullptr;
    CompositeDisposable _disposable;
};

// The strip of offer widgets: one for each offer that has started, hidden while it is off and shown again when it
// starts once more.
class OffersWidgetContainer : public Component {
    REFLECTED(OffersWidgetContainer, Component)

private:
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void CreateWidget(const OfferConfig* offer);
    void HideWidget(const OfferConfig* offer);

    Injected<IOfferManager> _offerManager;
    Injected<IObjectCreator> _objectCreator;

    Handle<Transform> _parentContainer;
    std::map<const OfferConfig*, Handle<OfferWidget>> _offerWidgets;
    CompositeDisposable _disposable;
};

}  // namespace cr
