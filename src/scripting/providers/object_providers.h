#pragma once

#include "engine/services/injected.h"
#include "scripting/providers/i_object_provider.h"
#include "scripting/providers/scene_object_validators.h"

namespace cr {

class GameUnit;
class IUnitManager;
class UIElement;

// Accepts or rejects a game unit of a provider's search.
class IUnitValidator {
public:
    virtual ~IUnitValidator() = default;

    virtual bool IsValid(const GameUnit& unit) const = 0;
};

// The first live UI element that every validator accepts.
class UIElementProvider : public Object {
    REFLECTED(UIElementProvider, Object)

public:
    UIElement* TryProvide() const;

private:
    SceneObjectValidators validators;
    Injected<IUnitManager> _unitManager;
};

// The unit carries the tag among those of its TagAbility.
class UnitTagValidator : public Object, public IUnitValidator {
    REFLECTED(UnitTagValidator, Object)

public:
    bool IsValid(const GameUnit& unit) const override;

private:
    const Tag* tag = nullptr;
};

// The first live game unit that every validator accepts.
class UnitProvider : public Object {
    REFLECTED(UnitProvider, Object)

public:
    GameUnit* TryProvide() const;

private:
    std::vector<std::shared_ptr<IUnitValidator>> validators;
    Injected<IUnitManager> _unitManager;
};

// The first scene object of the loaded scenes, switched off ones too, that every validator accepts.
class SceneObjectProvider : public Object, public IObjectProvider {
    REFLECTED(SceneObjectProvider, Object)

public:
    std::optional<ScriptValue> TryProvide() override;
    SceneObject* TryProvideObject() const;

private:
    SceneObjectValidators validators;
};

// The character that was hired last, as the registry orders the employed.
class LastAssignedWorkerProvider : public Object, public IObjectProvider {
    REFLECTED(LastAssignedWorkerProvider, Object)

public:
    std::optional<ScriptValue> TryProvide() override;

private:
    Injected<IUnitManager> _unitManager;
};

// The scene object that content names.
class LinkSceneObjectProvider : public Object, public IObjectProvider {
    REFLECTED(LinkSceneObjectProvider, Object)

public:
    std::optional<ScriptValue> TryProvide() override { return ScriptValue(Handle<Object>(_object.Get())); }

private:
    Handle<SceneObject> _object;
};

class StringProvider : public Object, public IObjectProvider {
    REFLECTED(StringProvider, Object)

public:
    std::optional<ScriptValue> TryProvide() override { return ScriptValue(stringValue); }

private:
    std::string stringValue;
};

}  // namespace cr
