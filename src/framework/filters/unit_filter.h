#pragma once

#include <functional>
#include <memory>

#include "framework/units/unit.h"

namespace cr {

template <class T>
class UnitFilter;

// The description of a filter. Abilities are named by their exact classes; a second With or Without replaces the first.
template <class T>
class UnitFilterCreateContext {
public:
    template <class... Abilities>
    UnitFilterCreateContext& With() {
        Includes = {RequirementOf<Abilities>()...};
        return *this;
    }
    template <class... Abilities>
    UnitFilterCreateContext& Without() {
        Excludes = {RequirementOf<Abilities>()...};
        return *this;
    }
    // Asked only when the unit or a named ability is initialized or disposed.
    UnitFilterCreateContext& WithAdditionalRule(std::function<bool(T&)> rule) {
        AdditionalRule = std::move(rule);
        return *this;
    }

    std::shared_ptr<UnitFilter<T>> Build() const { return std::make_shared<UnitFilter<T>>(*this); }
    std::shared_ptr<UnitFilter<T>> Build(IGroupedDisposable& group) const {
        auto filter = Build();
        group.Add(filter);
        return filter;
    }

    struct Requirement {
        bool (UnitBase::*IsPresent)() const;
        void (UnitFilter<T>::*Watch)();
    };

    // The description as the chain left it: the abilities that a unit must have and must not have, and the rule.
    std::vector<Requirement> Includes;
    std::vector<Requirement> Excludes;
    std::function<bool(T&)> AdditionalRule;

private:
    friend class UnitFilter<T>;

    template <class A>
    static Requirement RequirementOf() {
        return {&UnitBase::HasAbility<A>, &UnitFilter<T>::template Watch<A>};
    }

    bool Admits(T& unit) const {
        const auto isPresent = [&](const Requirement& requirement) { return (unit.*requirement.IsPresent)(); };
        return std::ranges::none_of(Excludes, isPresent) && std::ranges::all_of(Includes, isPresent) &&
               (!AdditionalRule || AdditionalRule(unit));
    }
};

// The live units that fit a description, in the order in which they joined:
//
//     _producers = NewFilter<Business>().With<BusinessIncomeAbility>().Build(_disposable);
template <class T>
class UnitFilter final : public Object, public IDisposable {
public:
    explicit UnitFilter(UnitFilterCreateContext<T> context) : _context(std::move(context)) {
        Lifetime::Of<T>().Initialized.AddListener(this, &UnitFilter::ManageUnit).AddTo(_disposable);
        Lifetime::Of<T>().Disposed.AddListener(this, &UnitFilter::Drop).AddTo(_disposable);
        for (const auto* requirements : {&_context.Includes, &_context.Excludes}) {
            for (const auto& requirement : *requirements) {
                (this->*requirement.Watch)();
            }
        }
        for (T& unit : Lifetime::GetList<T>()) {
            ManageUnit(unit);
        }
    }

    // ChangedAction comes before each of the other two.
    DisposableAction<> ChangedAction;
    DisposableAction<T&> AddedAction;
    DisposableAction<T&> RemovedAction;

    size_t Count() const { return _units.Count(); }
    auto begin() const { return _units.begin(); }
    auto end() const { return _units.end(); }

    // Stops the tracking; the members stay as they are.
    void Dispose() override { _disposable.Dispose(); }

private:
    friend class UnitFilterCreateContext<T>;

    template <class A>
    void Watch() {
        const auto manageOwner = [this](A& ability) {
            if (T* unit = ability.BaseUnit() ? ability.BaseUnit()->template As<T>() : nullptr) {
                ManageUnit(*unit);
            }
        };
        Lifetime::Of<A>().Initialized.AddListener(this, manageOwner).AddTo(_disposable);
        Lifetime::Of<A>().Disposed.AddListener(this, manageOwner).AddTo(_disposable);
    }

    void ManageUnit(T& unit) {
        if (!_context.Admits(unit)) {
            Drop(unit);
        } else if (!_units.Contains(unit) && !unit.IsBeingDestroyed()) {
            _units.Add(unit);
            Announce(AddedAction, unit);
        }
    }

    void Drop(T& unit) {
        if (_units.Remove(unit)) {
            Announce(RemovedAction, unit);
        }
    }

    void Announce(const DisposableAction<T&>& event, T& unit) {
        const ObjectId self = GetInstanceID();
        ChangedAction.Invoke();
        if (self.IsAlive()) {  // a listener may have let go of the filter
            event.Invoke(unit);
        }
    }

    UnitFilterCreateContext<T> _context;
    LifetimeList<T> _units;
    CompositeDisposable _disposable;
};

template <class T>
UnitFilterCreateContext<T> NewFilter() {
    return {};
}

}  // namespace cr
