#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cr {

class Button;
class CanvasGroup;
class Character;
class Label;
class Image;
class RecoveryHealthAbility;
class Sprite;
class ToggleableWidget;

// One work place of a business in the workers panel: filled, free, or locked until the business's hero is hired or
// reaches a level. A locked slot wears that hero's portrait with "Hire" or the level under it, so that the seat itself
// says what opens it; pressing it spells that out for a moment. A filled slot marks a worker who is in hospital.
class WorkerSlotView : public Component {
    REFLECTED(WorkerSlotView, Component)

public:
    static constexpr std::string_view KEY_LOC_RECOVERY = "RequiredHeroLv";
    static constexpr std::string_view KEY_LOC_HIRE = "Workers/Seat/Hire";
    static constexpr std::string_view KEY_LOC_HIRE_HINT = "Workers/Seat/HireHint";
    static constexpr std::string_view KEY_LOC_LEVEL_HINT = "Workers/Seat/LevelHint";
    static constexpr float SPEED_ANIM = 0.3f;
    static constexpr float DELAY_VIEW_RECOVERY = 1;

    // The worker in this place; null keeps its look as it was.
    void SetCharacter(Character* character);

    // The filled, the free and the locked look.
    void ActiveState();
    void DeactiveState();
    void LockState(int heroLevel);
    // Who opens a locked slot: the hero's portrait and name (either may be missing), and whether the hero is hired
    // yet. A hero still to be hired is what the slot asks for, rather than a level.
    void ShowOpener(const Sprite* heroIcon, const std::string& heroName, bool isHeroHired);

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
    Handle<Image> _heroImage;                    // the portrait of the hero who opens a locked slot
    int _heroLevel = 0;                          // the level that the locked slot waits for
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
