/*
 * Ending or reassigning a group first detaches its list, so an item that adds to or ends the group
 * meanwhile meets a fresh one.
 */
#include "engine/core/disposable.h"

#include <utility>

namespace cr {

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) {
    Dispose();
    _list = std::exchange(other._list, {});
    return *this;
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> item) {
    if (item) {
        _list.push_back(std::move(item));
    }
}

void CompositeDisposable::Dispose() {
    for (const auto& item : std::exchange(_list, {})) {
        item->Dispose();
    }
}

}  // namespace cr
