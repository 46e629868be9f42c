/*
 * Plays one pop-up of a lost amount: Setup resets the view and grows it in, a delay holds it, and
 * Hide moves and fades it out. With the default timings this takes about 0.3 + 0.5 + 0.3 = 1.1
 * seconds.
 */
#include "windows/business/overlays/drop_resource_floating_canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "ui/widgets/ui_helper.h"

namespace cr {

DESCRIBE(DropResourceFloatingCanvas) {
    FIELD(_iconImage);
    FIELD(_amountText);
    FIELD(_canvasGroup);
    FIELD(_startPos);
    FIELD(_speedAnim);
    FIELD(_wait);
    FIELD(_deltaMove);
    FIELD(_ease);
}

void DropResourceFloatingCanvas::ResetView() {
    Transform& content = _canvasGroup->GetTransform();
    // Tweens left from an earlier showing would go on writing over the values set below. They run
    // on two targets, the transform and the canvas group, so both are cleared.
    KillTweens(content);
    KillTweens(*_canvasGroup);
    _canvasGroup->SetAlpha(0);
    content.SetLocalPosition(_startPos->LocalPosition());
    content.SetLocalScale(Vec3(0));
}

void DropResourceFloatingCanvas::Setup(const Sprite* icon, const std::string& amount) {
    ResetView();
    // Without an icon the previous sprite stays.
    if (icon) {
        _iconImage->SetSprite(icon);
    }
    _amountText->SetText("-" + amount);
    GetObject().SetAsLastSibling();
    UIHelper::FixLayoutGroups(GetObject());
    _isView = true;
    TweenAlpha(_canvasGroup, 1, _speedAnim).SetEase(_ease);
    TweenScale(_canvasGroup->GetTransform(), 1.0f, _speedAnim).SetEase(_ease).OnComplete([this] {
        DelayedCallUnscaled(this, _wait, [this] { Hide(); });
    });
}

void DropResourceFloatingCanvas::Hide() {
    TweenLocalPositionY(_canvasGroup->GetTransform(), _deltaMove, _speedAnim).SetEase(_ease);
    // Cleared only when the fade is over, so IsView stays true while anything can still be seen.
    TweenAlpha(_canvasGroup, 0, _speedAnim).SetEase(_ease).OnComplete([this] { _isView = false; });
}

}  // namespace cr
