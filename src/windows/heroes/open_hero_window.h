#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/services/injected.h"
#include "ui/windows/payload_window.h"

namespace cr {

class CharactersObjectView;
class HeroItemConfig;
class IAudioManager;
class IConfigProvider;
class Image;
class Label;
class Sprite;
class Transform;

// A hero just unlocked from its tokens turns into view on its grade's art, with a fanfare.
class OpenHeroWindow : public PayloadWindow<OpenHeroWindow> {
    REFLECTED(OpenHeroWindow, PayloadWindow<OpenHeroWindow>)

public:
    struct Payload {
        const cr::HeroItemConfig* HeroItemConfig = nullptr;
    };

    // The art of one grade.
    struct ArtOpenWindow {
        RECORD(ArtOpenWindow)

        const Sprite* GradeBackSprite = nullptr;
        const Sprite* BackTopSprite = nullptr;
        const Sprite* BackBottomSprite = nullptr;
        const Sprite* TriangleSprite = nullptr;
        const Sprite* ShadowSprite = nullptr;
        Color BackColor = Color::White();
        Color PointsColor = Color::White();
    };

    void Initialize(const Payload& payload);
    // The turn-in and the shadow again, from the start.
    void RepeatHeroAnim();

private:
    void ViewParameters();
    void ShowAnimShadow();

    Handle<Label> gradeText;
    Handle<Label> typeText;
    Handle<Label> nameText;
    Handle<Image> typeIconImage;
    Handle<Image> gradeBackImage;
    Handle<Image> backImage;
    Handle<Image> backTopImage;
    Handle<Image> backBottomImage;
    Handle<Image> shadowImage;
    Handle<Image> trianglesImage;
    Handle<Image> pointsImage;
    std::vector<ArtOpenWindow> arts;
    Handle<CharactersObjectView> _charactersObjectView;

    Injected<IConfigProvider> _configProvider;
    Injected<IAudioManager> _audioManager;
    Payload _payload;
};

}  // namespace cr
