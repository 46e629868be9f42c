#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class Button;
class CanvasGroup;
class Character;
class Label;
class RecoveryHealthAbility;
class ToggleableWidget;

// One work place of a business in the workers panel: filled, free, or locked until a hero reaches a level. A filled
// slot marks a worker who is in hospital. Pressing a locked slot shows for a moment which hero level opens it.
class WorkerSlotView : public Component {
    REFLECTED(WorkerSlotView, Component)

public:
    static constexpr std::string_view KEY_LOC_RECOVERY = "RequiredHeroLv";
    static constexpr float SPEED_ANIM = 0.3f;
    static constexpr float DELAY_VIEW_RECOVERY = 1;

    // The worker in this place; null keeps its look as it was.
    void SetCharacter(Character* character);

    // The filled, the free and the locked look.
    void ActiveState();
    void DeactiveState();
    void LockState(int heroLevel);

    bool IsHintShown() const { return _isViewRecovery; }

private:
    void OnCreated() override;
    void OnEnabled() override { SetHint(false, false); }
    void OnDestroyed() override;

    void ShowRecovery(bool isRecovering);
    void ToggleHint() { SetHint(!_isViewRecovery, true); }
    void SetHint(bool isShown, bool animate);

    Handle<SceneObject> _activeSlot;
    Handle<SceneObject> _lockSlot;
    Handle<Label> _levelText;
    Handle<ToggleableWidget> _toggleableWidget;  // active for a healthy worker, inactive for one in hospital
    Handle<Button> _lockButton;
    Handle<CanvasGroup> _requiredCanvasGroup;
    Handle<Label> _requiredText;

    Handle<Character> _character;
    Handle<RecoveryHealthAbility> _recoveryHealthAbility;
    CompositeDisposable _disposable;           // the lock button, for the slot's life
    CompositeDisposable _characterDisposable;  // the shown worker's recovery
    Tween _fade;
    bool _isViewRecovery = false;
};

}  // namespace cr
