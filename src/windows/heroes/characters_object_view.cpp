/*
 * Keeps a separate stage with a camera that draws one hero figure into a UI picture. OnCreated
 * builds the stage, and the other methods rely on its handles. SetHero chooses the figure, making
 * it on first need, and ShowAnimOpen turns their shared parent rather than the figure. Call
 * SetHero before ShowAnimOpen, since SetHero resets the pose and stops the running tweens.
 */
#include "windows/heroes/characters_object_view.h"

#include "app/configs/config_parts.h"
#include "app/utilities/transform_extensions.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/camera.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "meta/heroes/hero_item.h"

namespace cr {

DESCRIBE(CharactersObjectView::CharacterItem) {
    FIELD(HeroItemConfig);
    FIELD(CharacterObject);
}

DESCRIBE(CharactersObjectView) {
    FIELD(stagePrefab).Required();
    FIELD(picture);
    FIELD(particleSystem).Optional();
    FIELD(characterItems);
}

void CharactersObjectView::OnCreated() {
    SceneObject& stage = Instantiate(*stagePrefab);
    parentAll = &stage;
    parentCharacter = &stage.Find("character")->GetTransform();
    stageCamera = stage.GetComponentInChildren<Camera>();
    Require(stageCamera != nullptr, "The hero stage has no camera");
    parentAll->SetActive(true);
    _texture = UIExtensions::SetupRenderTexture(*picture, *stageCamera);
    DefaultPose();
}

// The stage is made without a parent, so it does not go with this component and has to be
// destroyed by hand.
void CharactersObjectView::OnDestroyed() {
    if (parentAll) {
        cr::Destroy(parentAll.Get());
    }
}

void CharactersObjectView::DefaultPose() {
    KillTweens(*parentCharacter);
    parentCharacter->SetLocalRotation(Quat(1, 0, 0, 0));
    parentCharacter->SetLocalScale(Vec3(1));
}

// _lastCharacterItem points into characterItems, and adding an item can move the whole list. It is
// therefore cleared first and set again from the new element. With neither a listed figure nor a
// model, the stage stays empty.
void CharactersObjectView::SetHero(const HeroItemConfig* config) {
    for (CharacterItem& item : characterItems) {
        if (item.CharacterObject) {
            item.CharacterObject->SetActive(false);
        }
    }
    DefaultPose();
    _lastCharacterItem = nullptr;
    for (CharacterItem& item : characterItems) {
        if (item.HeroItemConfig == config) {
            _lastCharacterItem = &item;
            break;
        }
    }
    if (!_lastCharacterItem && config) {
        const auto* model = config->Parts.TryGet<parts::Model>();
        if (!model || !model->Value) {
            return;
        }
        SceneObject& figure = Instantiate(*model->Value.Get(), parentCharacter.Get());
        _lastCharacterItem = &characterItems.emplace_back(CharacterItem{config, &figure});
    }
    if (_lastCharacterItem && _lastCharacterItem->CharacterObject) {
        _lastCharacterItem->CharacterObject->SetActive(true);
    }
}

// Five relative steps of 180 degrees make 900, two and a half turns, and leave the figure at 180.
// The closing tween goes to 359, one degree short of the default pose.
void CharactersObjectView::ShowAnimOpen() {
    Transform& character = *parentCharacter;
    KillTweens(character);
    character.SetLocalScale(Vec3(0));
    character.SetLocalRotation(Quat(1, 0, 0, 0));
    TweenScale(character, 1, SPEED_SCALE).SetEase(Ease::InSine);
    TweenLocalRotation(character, Vec3(0, 180, 0), SPEED_ROTATION)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(COUNT_ROTATION, LoopType::Incremental)
        .OnComplete([this] {
            // The stage may be gone by the time the turns are over.
            if (parentCharacter) {
                TweenLocalRotation(*parentCharacter, Vec3(0, 359, 0), 1).SetEase(Ease::OutQuart);
            }
        });
}

// The burst is a single image that grows from 0.4 to 1.4 while it fades out. It stays active at
// alpha 0, so each call sets the alpha and scale again.
void CharactersObjectView::PlayParticleUpgrade() {
    if (!particleSystem) {
        return;
    }
    Image& sparks = *particleSystem;
    KillTweens(sparks.GetTransform());
    sparks.GetObject().SetActive(true);
    sparks.SetAlpha(1);
    sparks.GetTransform().SetLocalScale(Vec3(0.4f));
    TweenScale(sparks.GetTransform(), 1.4f, 0.6f).SetEase(Ease::OutQuart);
    TweenAlpha(Handle<Graphic>(&sparks), 0, 0.6f).SetEase(Ease::InSine);
}

// Switches the stage's root, and with it the camera and the figure; the picture is not touched.
void CharactersObjectView::ChangeActive(bool isActive) {
    parentAll->SetActive(isActive);
}

}  // namespace cr
