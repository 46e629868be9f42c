#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class Button;
class IInvestorManager;
class Image;

// The HUD's sign that the investor is in town: it grows in with the icon of what he pays while his visit runs, and a
// press opens his offer.
class InvestorWidget : public Component {
    REFLECTED(InvestorWidget, Component)

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void Redraw();

    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<SceneObject> _parentButton;  // what is scaled to show and hide the widget
    float _speedAnim = 0.3f;
    Injected<IInvestorManager> _investorManager;
    Tween _scaling;
    CompositeDisposable _disposable;
};

}  // namespace cr
