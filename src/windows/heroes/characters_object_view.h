#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Camera;
class HeroItemConfig;
class Image;
class RawImage;
class RenderTexture;

// A little stage of its own on which one hero at a time stands, photographed by its own camera into a picture of the
// window. A new hero turns into view; an upgrade bursts into sparks. A hero without a figure here gets one from its
// config's Model part the first time it is asked for.
class CharactersObjectView : public Component {
    REFLECTED(CharactersObjectView, Component)

public:
    struct CharacterItem {
        RECORD(CharacterItem)

        const cr::HeroItemConfig* HeroItemConfig = nullptr;
        Handle<SceneObject> CharacterObject;
    };

    void SetHero(const HeroItemConfig* config);
    // Grows in while it turns two and a half times, then settles facing the player.
    void ShowAnimOpen();
    void PlayParticleUpgrade();
    void ChangeActive(bool isActive);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void DefaultPose();

    // The stage is a world of its own, made from this template apart from the city; its camera draws into picture.
    Handle<SceneObject> stagePrefab;
    Handle<RawImage> picture;
    Handle<Image> particleSystem;
    Handle<SceneObject> parentAll;      // the stage's root
    Handle<Transform> parentCharacter;  // "character" on the stage: turned and scaled
    Handle<Camera> stageCamera;
    std::vector<CharacterItem> characterItems;

    CharacterItem* _lastCharacterItem = nullptr;
    std::shared_ptr<RenderTexture> _texture;

    static constexpr float SPEED_ROTATION = 0.3f;
    static constexpr float SPEED_SCALE = 2;
    static constexpr int COUNT_ROTATION = 5;
};

}  // namespace cr
