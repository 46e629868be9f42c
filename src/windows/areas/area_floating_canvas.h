#pragma once

#include "ui/overlays/floating_view.h"

namespace cr {

class AnimViewUIItem;
class Button;
class GameUnit;
class Image;
class RaidSquadFloatingViewAbility;

// The raid marker over a battle ground, in the area's art and colour; a tap on it is a tap on the ground.
class AreaFloatingCanvas : public FloatingView {
    REFLECTED(AreaFloatingCanvas, FloatingView)

public:
    void Setup(GameUnit& unit);
    void OnChangeComplete(bool isComplete);
    void SetActiveView(bool isActive) override;

private:
    void OnDestroyed() override { _disposable.Dispose(); }

    Handle<Image> _backIconImage;
    Handle<Image> _iconImage;
    Handle<SceneObject> _completeObject;
    Handle<Button> _clickBtn;
    Handle<RaidSquadFloatingViewAbility> _areaFloatingViewAbility;
    Handle<GameUnit> _unit;
    Handle<AnimViewUIItem> _animViewUIItem;
    CompositeDisposable _disposable;
};

}  // namespace cr
