#pragma once

#include "scripting/providers/scene_object_validators.h"
#include "windows/garage/transport_item_view.h"

// Validators that single out one card or icon inside a game window. Each compares only the nearest view of its kind
// at or above the object, passing over switched-off objects.
namespace cr {

class HeroItemConfig;
class ScoutingMissionConfig;
class TransportItemConfig;
template <class TConfig, class TData>
class Quest;

// The nearest hero card shows that hero.
class HeroItemViewHeroConfigValidator : public Object, public ISceneObjectValidator {
    REFLECTED(HeroItemViewHeroConfigValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    const HeroItemConfig* heroConfig = nullptr;
};

// The nearest mission icon of the scouting map shows that mission.
class ScoutingMissionIconViewConfigValidator : public Object, public ISceneObjectValidator {
    REFLECTED(ScoutingMissionIconViewConfigValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    const ScoutingMissionConfig* scoutingMissionConfig = nullptr;
};

// The nearest car cell is in that state.
class TransportItemStateValidator : public Object, public ISceneObjectValidator {
    REFLECTED(TransportItemStateValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    TransportItemViewState transportItemViewState = TransportItemViewState::Active;
};

// The nearest car cell shows a car of that kind; an empty cell never passes.
class TransportItemViewTransportConfigValidator : public Object, public ISceneObjectValidator {
    REFLECTED(TransportItemViewTransportConfigValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    const TransportItemConfig* transportConfig = nullptr;
};

// The nearest quest row shows a quest of exactly the sample's kind, written as { "$type": "EarnCurrencyQuest" }.
class QuestViewQuestTypeValidator : public Object, public ISceneObjectValidator {
    REFLECTED(QuestViewQuestTypeValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    std::shared_ptr<Quest<void, void>> questType;
};

// The nearest quest row shows the quest of that id.
class QuestViewTypeValidator : public Object, public ISceneObjectValidator {
    REFLECTED(QuestViewTypeValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    std::string questConfig;
};

}  // namespace cr
