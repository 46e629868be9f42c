#pragma once

#include "ui/overlays/floating_view.h"

namespace cr {

class HeroItemConfig;
class Image;
class Label;

// The portrait of a business's hero over the building, with the power it brings.
class BusinessHeroCanvas : public FloatingView {
    REFLECTED(BusinessHeroCanvas, FloatingView)

public:
    void ActiveIcon(const HeroItemConfig* hero);
    // In the short number format.
    void SetPower(double power);
    // Shows only once a hero is set.
    void SetActiveView(bool isActive) override;

private:
    Handle<Image> iconImage;
    Handle<Label> powerText;
    Handle<SceneObject> view;
    bool _hasHero = false;
};

}  // namespace cr
