/*
 * Plays the announcement of a reached quest as one tween sequence, started by the manager's
 * conditions-met event. The sequence drives the group's alpha, the bar's fill and the swap between
 * the two containers. One tween handle holds the running sequence, which lets a new quest replace
 * it and a caller wait for its end.
 */
#include "windows/quests/quest_widget.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "quests/model/quest.h"

namespace cr {

DESCRIBE(QuestWidget) {
    FIELD(_canvasGroup);
    FIELD(_titleLabel);
    FIELD(_progressBar);
    FIELD(_questIcon);
    FIELD(_inProgressContainer);
    FIELD(_completeContainer);
}

void QuestWidget::OnInjected() {
    _generalQuestsManager->QuestConditionsMetAction()
        .AddListener(this, &QuestWidget::OnQuestConditionsMet)
        .AddTo(_questsDisposable);
    // The widget is hidden by alpha and its object stays active, ready for the first event.
    _canvasGroup->SetAlpha(0);
}

void QuestWidget::SetBar(float value) {
    _progressBar->SetFillAmount(std::clamp(value, 0.f, 1.f));
}

void QuestWidget::OnQuestConditionsMet(Quest<>* quest) {
    _quest = quest;
    _titleLabel->SetText(quest->GetLocalizedTitle());
    _questIcon->SetOverrideSprite(quest->Icon());
    SetBar(0);
    if (_tween.IsActive()) {
        // Killed before the new one is built, or two sequences would drive the same alpha and bar.
        _tween.Kill();
    }
    // A sequence killed midway never reaches its last callback, so the containers are reset here
    // as well.
    _inProgressContainer->SetActive(true);
    _completeContainer->SetActive(false);
    Transform& complete = _completeContainer->GetTransform();
    // The done mark replaces the bar at 2.0 seconds (0.5 + 1 + 0.5), and the fade-out starts at
    // 3.4, after the two flashes and the one-second hold.
    _tween = TweenSequence(this)
                 .Append(TweenAlpha(_canvasGroup, 1, 0.5f))
                 .Append(TweenValue(this, 0.0f, 1.0f, 1.0f, [this](float value) { SetBar(value); }))
                 .AppendInterval(0.5f)
                 .AppendCallback([this] {
                     _inProgressContainer->SetActive(false);
                     _completeContainer->SetActive(true);
                 })
                 .Append(TweenScale(complete, 1.2f, 0.2f).SetEase(Ease::OutFlash))
                 .Append(TweenScale(complete, 1.0f, 0.2f).SetEase(Ease::OutFlash))
                 .AppendInterval(1)
                 .Append(TweenAlpha(_canvasGroup, 0, 0.5f))
                 .AppendCallback([this] {
                     _inProgressContainer->SetActive(true);
                     _completeContainer->SetActive(false);
                 });
}

Task<> QuestWidget::WaitForAnimationComplete() {
    // Reads the current handle at each check, so a restart makes the waiter wait for the new
    // sequence too.
    co_await Until([this] { return !_tween.IsActive(); });
}

}  // namespace cr
