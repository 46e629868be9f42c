/*
 * Keeps an event's listeners in a shared vector, which is cloned before a change while a snapshot
 * still holds it. A listener knows its list only weakly, so ending it after the list has gone does
 * nothing.
 */
#include "engine/core/disposable_action.h"

#include <utility>

namespace cr {
namespace detail {

void Listener::Dispose() {
    if (const auto list = std::exchange(List, {}).lock()) {
        list->Remove(*this);
    }
}

void ListenerList::Add(const std::shared_ptr<Listener>& listener) {
    Entries& entries = Edit();
    // Entries of dead owners are swept out only when the vector is full, just before it would
    // grow.
    if (entries.size() == entries.capacity()) {
        std::erase_if(entries, [](const auto& entry) { return !entry->Owner.IsAlive(); });
    }
    listener->List = weak_from_this();
    entries.push_back(listener);
}

void ListenerList::Remove(const Listener& listener) {
    std::erase_if(Edit(), [&](const auto& entry) { return entry.get() == &listener; });
}

void ListenerList::RemoveOwnedBy(ObjectId owner) {
    // Walks a copy, because each Dispose comes back through Remove and edits the list.
    for (const auto& entry : Entries(*_entries)) {
        if (entry->Owner == owner) {
            entry->Dispose();
        }
    }
}

ListenerList::Entries& ListenerList::Edit() {
    if (_entries.use_count() > 1) {
        _entries = std::make_shared<Entries>(*_entries);
    }
    return *_entries;
}

}  // namespace detail

void Subscription::Dispose() {
    if (const auto listener = std::exchange(_listener, nullptr)) {
        listener->Dispose();
    }
}

void Subscription::AddTo(IGroupedDisposable& group) const {
    group.Add(_listener);
}

bool Subscription::IsSubscribed() const {
    return _listener && !_listener->List.expired() && _listener->Owner.IsAlive();
}

}  // namespace cr
