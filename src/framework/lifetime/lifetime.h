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

private:
    bool _isLifetimeConstructed = false;
    bool _isLifetimeInitialized = false;
};

// Follows every instance of T once it has been passed to Lifetime::AddPerceiver.
template <class T>
class ILifetimePerceiver {
public:
    virtual ~ILifetimePerceiver() = default;
    virtual void OnConstructed(T&) {}
    virtual void OnInitialized(T&) {}
    virtual void OnDisposed(T&) {}
};

// The registry of live objects by class, base class or interface. It tells nobody while the game shuts down.
class Lifetime : public EngineSystem {
    enum class Step { Constructed, Initialized, Disposed };

    struct Branch {
        virtual ~Branch() = default;
        virtual void Relist(Object& object, Step step) = 0;
        virtual void Notify(Object& object, Step step) = 0;
    };

public:
    // The instances that are a T, and what happens to them. The list has changed by the time an event is raised.
    template <class T>
    class Registry final : public Branch {
    public:
        LifetimeList<T> List;
        DisposableAction<T&> Constructed;
        DisposableAction<T&> Initialized;
        DisposableAction<T&> Disposed;

    private:
        void Relist(Object& object, Step step) override {
            if (T* item = object.As<T>(); item && step == Step::Constructed) {
                List.Add(*item);
            } else if (item && step == Step::Disposed) {
                List.Remove(*item);
            }
        }
        void Notify(Object& object, Step step) override {
            if (T* item = object.As<T>()) {
                (step == Step::Constructed   ? Constructed
                 : step == Step::Initialized ? Initialized
                                             : Disposed)
                    .Invoke(*item);
            }
        }
    };

    template <class T>
    static Registry<T>& Of() {
        Lifetime& lifetime = System<Lifetime>();
        Branch*& branch = lifetime._byType[typeid(T)];
        if (!branch) {
            branch = &lifetime.AddBranch(std::make_unique<Registry<T>>());
        }
        return static_cast<Registry<T>&>(*branch);
    }
    template <class T>
    static const LifetimeList<T>& GetList() {
        return Of<T>().List;
    }
    // The oldest instance, or null.
    template <class T>
    static T* GetCached() {
        return GetList<T>().Count() > 0 ? &GetList<T>()[0] : nullptr;
    }

    // The perceiver hears at once of the instances that exist.
    template <class T>
    static void AddPerceiver(ILifetimePerceiver<T>& perceiver) {
        Registry<T>& registry = Of<T>();
        registry.Constructed.AddListener(&perceiver, &ILifetimePerceiver<T>::OnConstructed);
        registry.Initialized.AddListener(&perceiver, &ILifetimePerceiver<T>::OnInitialized);
        registry.Disposed.AddListener(&perceiver, &ILifetimePerceiver<T>::OnDisposed);
        for (const Handle<T>& item : registry.List.ToList()) {
            perceiver.OnConstructed(*item);
            if (dynamic_cast<const ILifetime&>(*item).IsLifetimeInitialized()) {
                perceiver.OnInitialized(*item);
            }
        }
    }

    // Calls back whenever this one instance is initialized, and at once if it is.
    template <class T>
    static Subscription AddInstanceInitializedCallback(Object* owner, T& instance, std::function<void(T&)> callback) {
        const auto subscription =
            Of<T>().Initialized.AddListener(owner, [watched = Handle(instance), callback](T& item) {
                if (watched == &item) {
                    callback(item);
                }
            });
        return instance.IsLifetimeInitialized() ? subscription.WithInvoke(instance) : subscription;
    }

private:
    friend class ILifetime;

    Branch& AddBranch(std::unique_ptr<Branch> branch);
    void Report(Object& object, Step step);

    LifetimeList<Object> _all;
    std::vector<std::unique_ptr<Branch>> _branches;
    std::unordered_map<std::type_index, Branch*> _byType;
};

}  // namespace cr
