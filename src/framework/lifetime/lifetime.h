#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/frame/engine.h"
#include "framework/lifetime/lifetime_list.h"

namespace cr {

// An object that reports its life to the Lifetime registry.
class ILifetime {
public:
    virtual ~ILifetime() = default;

    bool IsLifetimeConstructed() const { return _isLifetimeConstructed; }
    bool IsLifetimeInitialized() const { return _isLifetimeInitialized; }

protected:
    // Each sets the flag and then tells the registry, so that listeners see the new state.
    void ReportConstructed();
    void ReportInitialized();
    void ReportDisposed();
    // Last of all: the registry forgets what it kept for this one instance.
    void ReportDestroyed();

private:
    bool _isLifetimeConstructed = false;
    bool _isLifetimeInitialized = false;
};

// What a lifetime object follows of others. ILifetimePerceiver and ILifetimeObserver fill it as they are built, and
// the registry reads it when the object is constructed, initialized and disposed.
class LifetimeFollower {
protected:
    LifetimeFollower() = default;
    LifetimeFollower(const LifetimeFollower&) {}  // a copy follows on its own account
    LifetimeFollower& operator=(const LifetimeFollower&) { return *this; }
    virtual ~LifetimeFollower() = default;

private:
    friend class Lifetime;
    template <class X>
    friend class ILifetimePerceiver;
    template <class X>
    friend class ILifetimeObserver;

    struct Follow {
        void* Follower;
        void (*Step)(void* follower, int step);
    };
    std::vector<Follow> _perceived;
    std::vector<Follow> _observed;
};

// A lifetime object that follows every instance of X. It needs no registration: from its construction on it hears of
// each X, and at once of those that exist (at its construction of their construction, at its initialization of their
// initialization, at its disposal of their disposal).
template <class X>
class ILifetimePerceiver : public virtual LifetimeFollower {
public:
    ILifetimePerceiver();
    ILifetimePerceiver(const ILifetimePerceiver&) : ILifetimePerceiver() {}
    virtual void OnConstructed(X&) {}
    virtual void OnInitialized(X&) {}
    virtual void OnDisposed(X&) {}
};

// Follows the instances of X that it was added to with LifetimeExtensions::AddObserver.
template <class X>
class ILifetimeObserver : public virtual LifetimeFollower {
public:
    ILifetimeObserver();
    ILifetimeObserver(const ILifetimeObserver&) : ILifetimeObserver() {}
    virtual void OnConstructed(X&) {}
    virtual void OnInitialized(X&) {}
    virtual void OnDisposed(X&) {}
};

// The registry of live objects by class, base class or interface. Each type has a tree: its live list, its callbacks,
// its perceivers and the observers of its instances. An instance is listed in the tree of its exact class; the lists
// of its base classes and interfaces hold that list as a sub-list. The registry tells nobody while the game shuts down.
class Lifetime : public EngineSystem {
public:
    enum class Step { Constructed, Initialized, Disposed };

    // The erased part of a type's tree.
    class DelegateTreeBase {
    public:
        DelegateTreeBase(std::type_index type, std::unique_ptr<LifetimeListBase> list)
            : Type(type), List(std::move(list)) {}
        virtual ~DelegateTreeBase() = default;

        std::type_index Type;
        std::unique_ptr<LifetimeListBase> List;
        // For the tree of an exact class: the trees of the types that its instances count as, the nearest base class
        // first, interfaces last.
        std::vector<DelegateTreeBase*> Supers;
        std::vector<bool> Tested;  // by index in the registry's typed trees
        int Depth = -1;            // of a described class; interfaces have none

        virtual bool Admits(Object&) const { return false; }
        // `own` for the tree of the instance's exact class.
        virtual void Notify(Object&, Step, bool /*own*/) {}
        virtual void Forget(ObjectId) {}
    };

    template <class T>
    class DelegateTree final : public DelegateTreeBase {
    public:
        using DelegateTreeBase::DelegateTreeBase;

        const LifetimeList<T>& GetList() const { return _view; }

        // The list has changed by the time one is raised.
        DisposableAction<T&> Constructed;
        DisposableAction<T&> Initialized;
        DisposableAction<T&> Disposed;

        std::vector<ILifetimePerceiver<T>*> Perceivers;  // in order of registration

        struct Observed {
            Object* Instance;
            std::vector<ILifetimeObserver<T>*> Observers;
        };
        std::unordered_map<ObjectId, Observed> Observers;
        std::unordered_map<ObjectId, std::unique_ptr<DisposableAction<T&>>> InitializedInstances;

        bool Admits(Object& object) const override { return object.As<T>() != nullptr; }

        void Notify(Object& object, Step step, bool own) override {
            T& item = *object.As<T>();
            if (step == Step::Disposed && own) {
                TellPerceivers(item, step);
                Disposed.Invoke(item);
                TellObservers(object, item, step);
                return;
            }
            TellObservers(object, item, step);
            TellPerceivers(item, step);
            (step == Step::Constructed ? Constructed : step == Step::Initialized ? Initialized : Disposed).Invoke(item);
        }

        void Forget(ObjectId id) override {
            Observers.erase(id);
            InitializedInstances.erase(id);
        }

    private:
        friend class Lifetime;

        void TellObservers(const Object& object, T& item, Step step) {
            const ObjectId id = object.GetInstanceID();
            if (const auto found = Observers.find(id); found != Observers.end()) {
                for (ILifetimeObserver<T>* observer : std::vector(found->second.Observers)) {
                    step == Step::Constructed   ? observer->OnConstructed(item)
                    : step == Step::Initialized ? observer->OnInitialized(item)
                                                : observer->OnDisposed(item);
                }
            }
            if (const auto found = InitializedInstances.find(id);
                step == Step::Initialized && found != InitializedInstances.end()) {
                found->second->Invoke(item);
            }
        }
        void TellPerceivers(T& item, Step step) {
            for (ILifetimePerceiver<T>* perceiver : std::vector(Perceivers)) {
                step == Step::Constructed   ? perceiver->OnConstructed(item)
                : step == Step::Initialized ? perceiver->OnInitialized(item)
                                            : perceiver->OnDisposed(item);
            }
        }

        LifetimeList<T> _view{*List};
    };

    template <class T>
    static DelegateTree<T>& Of() {
        Lifetime& lifetime = System<Lifetime>();
        DelegateTreeBase*& tree = lifetime._byType[typeid(T)];
        if (!dynamic_cast<DelegateTree<T>*>(tree)) {
            tree =
                &lifetime.AddTreeType(typeid(T), TypeName<T>(), DepthOf<T>(),
                                      [](std::unique_ptr<LifetimeListBase> list) -> std::unique_ptr<DelegateTreeBase> {
                                          return std::make_unique<DelegateTree<T>>(typeid(T), std::move(list));
                                      });
        }
        return static_cast<DelegateTree<T>&>(*tree);
    }
    // Every instance that is a T: those of T itself first, then those of each type below it.
    template <class T>
    static const LifetimeList<T>& GetList() {
        return Of<T>().GetList();
    }
    // Item 0 of the list, which is an own instance of T where there is one; null when there is none.
    template <class T>
    static T* GetCached() {
        const LifetimeList<T>& list = GetList<T>();
        return list.Count() > 0 ? &list[0] : nullptr;
    }

    // Calls back whenever this one instance is initialized, and at once if it is.
    template <class T>
    static Subscription AddInstanceInitializedCallback(Object* owner, T& instance, std::function<void(T&)> callback) {
        auto& action = Of<T>().InitializedInstances[ObjectOf(&instance)->GetInstanceID()];
        if (!action) {
            action = std::make_unique<DisposableAction<T&>>();
        }
        const auto subscription = action->AddListener(owner, std::move(callback));
        return IsInitialized(*ObjectOf(&instance)) ? subscription.WithInvoke(instance) : subscription;
    }
    template <class T>
    static void RemoveInstanceInitializedCallback(const Object* owner, T& instance) {
        auto& instances = Of<T>().InitializedInstances;
        if (const auto found = instances.find(ObjectOf(&instance)->GetInstanceID()); found != instances.end()) {
            found->second->RemoveListeners(owner);
        }
    }

    static bool IsInitialized(const Object& object) {
        const auto* lifetime = dynamic_cast<const ILifetime*>(&object);
        return lifetime && lifetime->IsLifetimeInitialized();
    }

private:
    friend class ILifetime;
    friend class LifetimeExtensions;
    template <class X>
    friend class ILifetimePerceiver;
    template <class X>
    friend class ILifetimeObserver;

    template <class T>
    static std::string TypeName() {
        if constexpr (std::is_base_of_v<Object, T>) {
            return std::string(T::StaticType().Name());
        } else {
            return typeid(T).name();
        }
    }
    template <class T>
    static int DepthOf() {
        if constexpr (std::is_base_of_v<Object, T>) {
            int depth = 0;
            for (const Type* type = &T::StaticType(); type->Base(); type = type->Base()) {
                ++depth;
            }
            return depth;
        } else {
            return -1;
        }
    }

    // Registers a perceiver of X on its construction and initialization, and lets it go on its disposal; each time
    // it hears of every live X.
    template <class X>
    static void Perceive(void* follower, int step) {
        auto& perceiver = *static_cast<ILifetimePerceiver<X>*>(follower);
        DelegateTree<X>& tree = Of<X>();
        auto& perceivers = tree.Perceivers;
        const auto found = std::ranges::find(perceivers, &perceiver);
        if (step == static_cast<int>(Step::Disposed)) {
            if (found == perceivers.end()) {
                return;
            }
            *found = perceivers.back();
            perceivers.pop_back();
        } else if (found == perceivers.end()) {
            perceivers.push_back(&perceiver);  // a pooled perceiver that comes back registers again
        }
        for (X& item : tree.GetList()) {
            step == static_cast<int>(Step::Constructed)   ? perceiver.OnConstructed(item)
            : step == static_cast<int>(Step::Initialized) ? perceiver.OnInitialized(item)
                                                          : perceiver.OnDisposed(item);
        }
    }
    // An observer of X that is disposed stops observing, and hears of the disposal of what it observed.
    template <class X>
    static void Unobserve(void* follower, int step) {
        if (step != static_cast<int>(Step::Disposed)) {
            return;
        }
        auto& observer = *static_cast<ILifetimeObserver<X>*>(follower);
        DelegateTree<X>& tree = Of<X>();
        std::vector<Object*> observed;
        for (auto& [id, entry] : tree.Observers) {
            if (std::erase(entry.Observers, &observer) > 0 && id.IsAlive() && tree.List->Contains(*entry.Instance)) {
                observed.push_back(entry.Instance);
            }
        }
        for (Object* instance : observed) {
            observer.OnDisposed(*instance->As<X>());
        }
    }

    using MakeTree = std::unique_ptr<DelegateTreeBase> (*)(std::unique_ptr<LifetimeListBase>);
    DelegateTreeBase& AddTreeType(std::type_index type, std::string name, int depth, MakeTree make);
    DelegateTreeBase& ExactTree(Object& object);
    void Link(DelegateTreeBase& exact, DelegateTreeBase& typed);
    void Report(Object& object, Step step);
    void ReportDestroyed(Object& object);

    std::vector<std::unique_ptr<DelegateTreeBase>> _trees;  // in order of creation
    std::vector<DelegateTreeBase*> _typed;                  // the trees that someone asked for by type
    std::unordered_map<std::type_index, DelegateTreeBase*> _byType;
};

template <class X>
ILifetimePerceiver<X>::ILifetimePerceiver() {
    _perceived.push_back({static_cast<ILifetimePerceiver<X>*>(this), &Lifetime::Perceive<X>});
}

template <class X>
ILifetimeObserver<X>::ILifetimeObserver() {
    _observed.push_back({static_cast<ILifetimeObserver<X>*>(this), &Lifetime::Unobserve<X>});
}

// Observers of chosen instances.
class LifetimeExtensions {
public:
    // No observer is added twice. With `cachedEvents`, an instance that is initialized already is reported as
    // constructed at once.
    template <class T>
    static void AddObserver(T& instance, ILifetimeObserver<T>& observer, bool cachedEvents) {
        Object& object = *ObjectOf(&instance);
        auto& entry = Lifetime::Of<T>().Observers[object.GetInstanceID()];
        entry.Instance = &object;
        if (std::ranges::find(entry.Observers, &observer) != entry.Observers.end()) {
            return;
        }
        entry.Observers.push_back(&observer);
        if (cachedEvents && Lifetime::IsInitialized(object)) {
            observer.OnConstructed(instance);
        }
    }
    // With `cachedEvents`, an instance that is still initialized is reported as disposed at once.
    template <class T>
    static void RemoveObserver(T& instance, ILifetimeObserver<T>& observer, bool cachedEvents) {
        auto& observers = Lifetime::Of<T>().Observers;
        const auto found = observers.find(ObjectOf(&instance)->GetInstanceID());
        if (found == observers.end()) {
            return;
        }
        auto& list = found->second.Observers;
        const auto place = std::ranges::find(list, &observer);
        if (place == list.end()) {
            return;
        }
        *place = list.back();
        list.pop_back();
        if (cachedEvents && Lifetime::IsInitialized(*ObjectOf(&instance))) {
            observer.OnDisposed(instance);
        }
    }
};

}  // namespace cr
