#pragma once

#include "ui/overlays/floating_view.h"

namespace cr {

class HeroItemConfig;
class Image;

// The portrait of a business's hero over the building.
class BusinessHeroCanvas : public FloatingView {
    REFLECTED(BusinessHeroCanvas, FloatingView)

public:
    void ActiveIcon(const HeroItemConfig* hero);
    // Shows only once a hero is set.
    void SetActiveView(bool isActive) override;

private:
    Handle<Image> iconImage;
    Handle<SceneObject> view;
    bool _hasHero = false;
};

}  // namespace cr
