#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/object.h"

namespace cr {

namespace detail {

class ListenerList;

struct Listener : IDisposable {
    void Dispose() override;

    ObjectId Owner;
    std::weak_ptr<ListenerList> List;
};

// Copied on write, so that an invoke walks the list as it was when it began and allocates nothing.
class ListenerList : public std::enable_shared_from_this<ListenerList> {
public:
    using Entries = std::vector<std::shared_ptr<Listener>>;

    void Add(const std::shared_ptr<Listener>& listener);
    void Remove(const Listener& listener);
    void RemoveOwnedBy(ObjectId owner);
    std::shared_ptr<const Entries> Snapshot() const { return _entries; }

private:
    Entries& Edit();

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

template <class... Payload>
struct Observer final : Listener {
    std::function<void(Payload...)> OnNotify;
};

}  // namespace detail

// One listener of one event. Dropping it does not unsubscribe.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Listener> listener) : _listener(std::move(listener)) {}

    void Dispose();
    void AddTo(IGroupedDisposable& group) const;
    bool IsSubscribed() const;

protected:
    std::shared_ptr<detail::Listener> _listener;
};

template <class... Payload>
class NewSubscription : public Subscription {
public:
    using Subscription::Subscription;

    // Runs this listener once, now.
    NewSubscription WithInvoke(Payload... payload) const {
        static_cast<detail::Observer<Payload...>&>(*_listener).OnNotify(payload...);
        return *this;
    }
};

// An event. Every listener has an owner and is never called once that is gone; a group ends it earlier:
//
//     wallet.OnChanged.AddListener(this, &Counter::Redraw).WithInvoke().AddTo(_disposable);
//
// Listeners run in order of addition, over the list as it was when the invoke began. An exception ends the invoke.
template <class... Payload>
class DisposableAction {
public:
    DisposableAction() = default;
    DisposableAction(const DisposableAction&) {}  // listeners stay with the original
    DisposableAction(DisposableAction&&) = default;
    DisposableAction& operator=(const DisposableAction&) { return *this; }
    DisposableAction& operator=(DisposableAction&&) = default;

    // The handler is a callable or a method of the owner, and takes either the whole payload or nothing.
    template <class Owner, class Handler>
    NewSubscription<Payload...> AddListener(Owner* owner, Handler handler) const {
        auto observer = std::make_shared<detail::Observer<Payload...>>();
        observer->Owner = ObjectOf(owner)->GetInstanceID();
        observer->OnNotify = [=]([[maybe_unused]] Payload... payload) mutable {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler&, Payload&...>) {
                    handler(payload...);
                } else {
                    handler();
                }
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Payload&...>) {
                (owner->*handler)(payload...);
            } else {
                (owner->*handler)();
            }
        };
        if (!_listeners) {
            _listeners = std::make_shared<detail::ListenerList>();
        }
        _listeners->Add(observer);
        return NewSubscription<Payload...>(std::move(observer));
    }

    // Ends all of one owner's subscriptions to this event.
    void RemoveListeners(const Object* owner) const {
        if (_listeners) {
            _listeners->RemoveOwnedBy(owner->GetInstanceID());
        }
    }
    void RemoveAllListeners() { _listeners.reset(); }

    void Invoke(Payload... payload) const {
        if (!_listeners) {
            return;
        }
        const auto snapshot = _listeners->Snapshot();
        for (const auto& listener : *snapshot) {
            if (listener->Owner.IsAlive()) {
                static_cast<detail::Observer<Payload...>&>(*listener).OnNotify(payload...);
            }
        }
    }

private:
    mutable std::shared_ptr<detail::ListenerList> _listeners;
};

}  // namespace cr
