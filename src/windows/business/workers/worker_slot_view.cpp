/*
 * Switches one worker slot between its looks and plays the fading hint of a locked slot.
 * SetCharacter follows one worker at a time through a disposable of its own, so changing the
 * worker leaves the button listener in place. A click on the lock button goes through ToggleHint
 * to SetHint, which replaces the running tween and sets the flag that the next click reads.
 */
#include "windows/business/workers/worker_slot_view.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/canvas_tweens.h"
#include "ui/widgets/toggleable_widget.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {

DESCRIBE(WorkerSlotView) {
    FIELD(_activeSlot);
    FIELD(_lockSlot);
    FIELD(_levelText);
    FIELD(_toggleableWidget);
    FIELD(_lockButton);
    FIELD(_requiredCanvasGroup);
    FIELD(_requiredText);
}

void WorkerSlotView::OnCreated() {
    ShowRecovery(false);
    _lockButton->Clicked.AddListener(this, &WorkerSlotView::ToggleHint).AddTo(_disposable);
    SetHint(false, false);
}

void WorkerSlotView::OnDestroyed() {
    _disposable.Dispose();
    _characterDisposable.Dispose();
    _fade.Kill();
}

void WorkerSlotView::SetCharacter(Character* character) {
    // The worker who stood here before must no longer mark this slot.
    _characterDisposable.Dispose();
    _character = character;
    _recoveryHealthAbility = character ? character->GetAbility<RecoveryHealthAbility>() : nullptr;
    if (!_recoveryHealthAbility) {
        return;
    }
    _recoveryHealthAbility->OnStateChanged.AddListener(this, &WorkerSlotView::ShowRecovery).AddTo(_characterDisposable);
    // Covers a worker who is already recovering when the subscription begins.
    ShowRecovery(_recoveryHealthAbility->IsRecoveryHealth());
}

void WorkerSlotView::ShowRecovery(bool isRecovering) {
    _toggleableWidget->SetState(!isRecovering);
}

void WorkerSlotView::ActiveState() {
    GetObject().SetActive(true);
    _activeSlot->SetActive(true);
    _lockSlot->SetActive(false);
}

// The slot object is switched on as well, because WorkersView may have hidden it before.
void WorkerSlotView::DeactiveState() {
    GetObject().SetActive(true);
    _activeSlot->SetActive(false);
    _lockSlot->SetActive(false);
}

void WorkerSlotView::LockState(int heroLevel) {
    GetObject().SetActive(true);
    _activeSlot->SetActive(false);
    _lockSlot->SetActive(true);
    _levelText->SetText(std::to_string(heroLevel));
    _requiredText->SetText(Format(Translate(KEY_LOC_RECOVERY), heroLevel));
}

// The old tween is killed first, else its delayed fade-out or callback could undo the new state.
// The flag flips at once, so a click during the fade-in turns to hiding. With animation a shown
// hint lasts 0.3 + 1 + 0.3 = 1.6 seconds.
void WorkerSlotView::SetHint(bool isShown, bool animate) {
    _fade.Kill();
    _isViewRecovery = isShown;
    if (!animate) {
        _requiredCanvasGroup->SetAlpha(isShown ? 1 : 0);
        return;
    }
    TweenSequence fade(this);
    fade.Append(TweenAlpha(_requiredCanvasGroup, isShown ? 1 : 0, SPEED_ANIM));
    if (isShown) {
        // Once faded out by itself the hint counts as hidden, so the next press shows it again.
        fade.AppendInterval(DELAY_VIEW_RECOVERY)
            .Append(TweenAlpha(_requiredCanvasGroup, 0, SPEED_ANIM))
            .AppendCallback([this] { _isViewRecovery = false; });
    }
    _fade = fade.SetUnscaled();
}

}  // namespace cr
