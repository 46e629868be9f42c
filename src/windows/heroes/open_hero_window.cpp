/*
 * Presents one hero: Initialize stores the payload, hands the hero to the characters view, fills
 * in the texts and art, then starts the shadow animation and the sound. The payload must carry a
 * hero config, as ViewParameters dereferences it unchecked. RepeatHeroAnim replays only the
 * motion, without the sound or a refresh of the texts.
 */
#include "windows/heroes/open_hero_window.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "meta/grades/grade_type_config.h"
#include "meta/heroes/hero_item.h"
#include "meta/scouting/scouting_mission_type.h"
#include "windows/heroes/characters_object_view.h"

namespace cr {

DESCRIBE(OpenHeroWindow::ArtOpenWindow) {
    FIELD(GradeBackSprite);
    FIELD(BackTopSprite);
    FIELD(BackBottomSprite);
    FIELD(TriangleSprite);
    FIELD(ShadowSprite);
    FIELD(BackColor);
    FIELD(PointsColor);
}

DESCRIBE(OpenHeroWindow) {
    FIELD(gradeText);
    FIELD(typeText);
    FIELD(nameText);
    FIELD(typeIconImage);
    FIELD(gradeBackImage);
    FIELD(backImage);
    FIELD(backTopImage);
    FIELD(backBottomImage);
    FIELD(shadowImage);
    FIELD(trianglesImage);
    FIELD(pointsImage);
    FIELD(arts);
    FIELD(_charactersObjectView);
}

void OpenHeroWindow::Initialize(const Payload& payload) {
    _payload = payload;
    // The hero is set before the opening animation is asked for, so the animation plays on the
    // right character.
    _charactersObjectView->SetHero(_payload.HeroItemConfig);
    _charactersObjectView->ShowAnimOpen();
    ViewParameters();
    ShowAnimShadow();
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().OpenHero);
}

void OpenHeroWindow::RepeatHeroAnim() {
    _charactersObjectView->ShowAnimOpen();
    ShowAnimShadow();
}

void OpenHeroWindow::ViewParameters() {
    const HeroItemConfig& config = *_payload.HeroItemConfig;
    const auto& grades = _configProvider->Get<HeroOrderGradesTypeConfig>();
    // A grade without a config leaves the grade label's text and colour as they were.
    if (const GradeTypeConfig* grade = grades.TryGet(config.Grade)) {
        gradeText->SetText(Translate(grade->KeyLocalize));
        gradeText->SetColor(grade->TextColor);
    }
    if (config.HeroType) {
        typeText->SetText(config.HeroType->HeroSpecializationTitle.ToString());
        typeIconImage->SetSprite(config.HeroType->IconBack);
    }
    const auto* name = config.Parts.TryGet<parts::Name>();
    // A Name part on the config takes precedence over `HeroName`.
    nameText->SetText(name ? name->ToString() : config.HeroName.ToString());
    // The grade is the index into `arts`: with 4 entries, grades 0 to 3 pick their art, while -1
    // or 4 leaves the images untouched.
    if (config.Grade >= 0 && config.Grade < static_cast<int>(arts.size())) {
        const ArtOpenWindow& art = arts[config.Grade];
        gradeBackImage->SetSprite(art.GradeBackSprite);
        backTopImage->SetSprite(art.BackTopSprite);
        backBottomImage->SetSprite(art.BackBottomSprite);
        shadowImage->SetSprite(art.ShadowSprite);
        trianglesImage->SetSprite(art.TriangleSprite);
        backImage->SetColor(art.BackColor);
        pointsImage->SetColor(art.PointsColor);
    }
}

void OpenHeroWindow::ShowAnimShadow() {
    Transform& shadow = shadowImage->GetTransform();
    // A replay can come while the shadow is still growing; the old tween is killed first so that
    // two do not drive the same scale. The shadow then grows from 0 to 1 again.
    KillTweens(shadow);
    shadow.SetLocalScale(Vec3(0));
    TweenScale(shadow, 1, 2).SetEase(Ease::InSine);
}

}  // namespace cr
