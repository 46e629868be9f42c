#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/units/ability.h"

namespace cr {

// Marks a unit that is on only while at least one activator holds it on, as an IActiveAbility is.
class IActiveUnit {
public:
    virtual ~IActiveUnit() = default;
};

// A world object made of the abilities on its child objects (but for those of a nested unit). Derive from Unit<T>.
// It is active exactly while nothing holds it off; an inactive unit holds its abilities off.
class UnitBase : public LifetimeBehaviour, public Holds<UnitBase, IActiveUnit> {
    REFLECTED(UnitBase, LifetimeBehaviour)

public:
    // Raised before the abilities are initialized.
    DisposableAction<UnitBase&> OnInitialized;
    DisposableAction<UnitBase&> Activated;
    DisposableAction<UnitBase&> Deactivated;
    // For changes at run time.
    DisposableAction<AbilityBase&> AbilityAdded;
    DisposableAction<AbilityBase&> AbilityRemoved;

    bool IsActive() const { return _isActive; }

    // The first ability of a class, base class or interface, or null. Hits and misses are both cached.
    template <class A>
    A* GetAbility() const {
        AbilityBase* ability = FindAbility(typeid(A), [](const AbilityBase& candidate) { return candidate.Is<A>(); });
        return ability ? ability->As<A>() : nullptr;
    }
    template <class A>
    std::vector<A*> GetAbilities() const {
        std::vector<A*> found;
        for (AbilityBase* ability : _abilities) {
            if (A* typed = ability ? ability->As<A>() : nullptr) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // GetAbility, for a caller that branches on the answer.
    template <class A>
    bool TryGetAbility(A*& ability) const {
        ability = GetAbility<A>();
        return ability != nullptr;
    }
    // Asks only the cache, which holds exact classes and whatever a lookup has found.
    template <class A>
    bool HasAbility() const {
        return Cached(typeid(A)) != nullptr;
    }

    // These give the ability that the unit has already, or else make one on a child object of its own.
    template <class A>
    A& AddAbility(const std::function<void(A&)>& setUp = {}) {
        if (HasAbility<A>()) {
            return *GetAbility<A>();
        }
        A& ability = SceneObject::Create(ClassName(typeid(A)), &GetTransform()).template AddComponent<A>();
        if (setUp) {
            setUp(ability);
        }
        Enlist(ability, true);
        return ability;
    }
    template <class A>
        requires std::is_base_of_v<AbilityBase, A>
    A& AddAbility(const A& original) {
        AbilityBase* existing = Cached(typeid(original));
        return existing ? static_cast<A&>(*existing) : AddExistedAbility(original);
    }
    // Copies the template even if the unit has such an ability.
    template <class A>
    A& AddExistedAbility(const A& original) {
        A& ability = Instantiate(original, &GetTransform(), {GetTransform().Position(), GetTransform().Rotation()});
        Enlist(ability, true);
        return ability;
    }
    // Takes in an ability that exists, wherever it is.
    void RegisterAbility(AbilityBase& ability) { Enlist(ability, false); }

    // Disposes the ability, and destroys it if the unit made it. Null is ignored.
    void RemoveAbility(AbilityBase* ability);
    template <class A>
    void RemoveAbility() {
        RemoveAbility(Cached(typeid(A)));
    }

protected:
    void Construct() override;
    void Initialize() override;
    void Dispose() override;
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    friend class AbilityBase;
    friend Holds;

    void Gather(const SceneObject& parent);
    void Enlist(AbilityBase& ability, bool isOwned);
    bool Unlist(AbilityBase& ability);
    AbilityBase* Cached(std::type_index type) const;
    AbilityBase* FindAbility(std::type_index type, bool (*fits)(const AbilityBase&)) const;
    void UpdateState();

    std::vector<Handle<AbilityBase>> _abilities;
    std::vector<Handle<AbilityBase>> _addedAbilities;
    mutable std::unordered_map<std::type_index, Handle<AbilityBase>> _cache;  // an empty entry is a miss
    bool _isActive = false;
    bool _isGathered = false;
    bool _canUpdateState = false;
};

// The base of the unit class T, whose abilities derive from Ability<T>.
template <class T>
class Unit : public UnitBase {
    REFLECTED_TEMPLATE(Unit, UnitBase) {}

public:
    // Calls back for each ability of exactly class A that is added from now on.
    template <class A>
    Subscription AddAbilityAddedListener(Object* owner, std::function<void(T&, A&)> callback,
                                         bool invokeImmediateIfAbilityExists = false) {
        T& unit = static_cast<T&>(*this);
        for (A* ability : invokeImmediateIfAbilityExists ? GetAbilities<A>() : std::vector<A*>{}) {
            callback(unit, *ability);
        }
        return AbilityAdded.AddListener(owner, [&unit, callback](AbilityBase& ability) {
            if (typeid(ability) == typeid(A)) {
                callback(unit, static_cast<A&>(ability));
            }
        });
    }
};

}  // namespace cr
