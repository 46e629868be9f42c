/*
 * Keeps lists of live objects, and the walks through them, in step while objects come and go. A
 * list shows its own cache and then the cache of each sub-list, one level deep, as one run of
 * indexes. Add and Remove change the cache first and then report the place to the list's own walks
 * and to the lists that view it, which shift it by the items standing before that part. Each walk
 * then corrects its index or queues the item.
 */
#include "framework/lifetime/lifetime_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"

namespace cr {

LifetimeListEnumerator::LifetimeListEnumerator(const LifetimeListBase& list) : _list(&list) {
    list._enumerators.push_back(this);
}

LifetimeListEnumerator::~LifetimeListEnumerator() {
    if (_list) {
        std::erase(_list->_enumerators, this);
    }
}

bool LifetimeListEnumerator::MoveNext() {
    // Queued items come before the rest of the walk. The last one fills the freed front slot, so
    // their order is not kept, and one whose object has gone since is skipped.
    while (!_additiveItems.empty()) {
        auto [item, segment] = _additiveItems.front();
        _additiveItems.front() = _additiveItems.back();
        _additiveItems.pop_back();
        if (item) {
            _current = item.Get();
            _currentSegment = segment;
            return true;
        }
    }
    // The index stays put at the end, so a later call goes on if items were appended meanwhile.
    if (!_list || _currentIndex + 1 >= static_cast<ptrdiff_t>(_list->Count())) {
        _current = nullptr;
        return false;
    }
    ++_currentIndex;
    std::tie(_current, _currentSegment) = _list->At(static_cast<size_t>(_currentIndex));
    return true;
}

// With two own items and the walk at index 3, in a sub-list, a new own item lands at 2: it is
// queued, and the index becomes 4, where the current item now stands.
void LifetimeListEnumerator::ItemAdded(Object& item, size_t index, size_t segment) {
    if (static_cast<ptrdiff_t>(index) <= _currentIndex) {
        _additiveItems.emplace_back(item, segment);
        ++_currentIndex;
    }
}

// A queued item that leaves must not be returned after all. Removing the current item at 2 takes
// the index to 1, so the next step reads 2 again, where its successor now stands.
void LifetimeListEnumerator::ItemRemoved(const Object& item, size_t index) {
    std::erase_if(_additiveItems, [&](const auto& queued) { return queued.first.Id() == item.GetInstanceID(); });
    if (static_cast<ptrdiff_t>(index) <= _currentIndex) {
        --_currentIndex;
    }
}

// Runs after ItemRemoved, on the corrected index. With five items and the walk at 2, a swap
// removal at 1 takes the index to 1 and moves the last item from 3 to 1: it is queued, and the
// index returns to 2.
void LifetimeListEnumerator::ItemMoved(Object& item, size_t from, size_t to, size_t segment) {
    // Only an item that was still ahead and now stands behind the place would be missed.
    if (static_cast<ptrdiff_t>(from) > _currentIndex && static_cast<ptrdiff_t>(to) <= _currentIndex) {
        _additiveItems.emplace_back(item, segment);
        ++_currentIndex;
    }
}

// Unlinks both ways, since walks, viewers and sub-lists hold plain pointers to this list.
LifetimeListBase::~LifetimeListBase() {
    for (LifetimeListEnumerator* enumerator : _enumerators) {
        enumerator->_list = nullptr;
    }
    for (LifetimeListBase* viewer : _viewers) {
        std::erase(viewer->_sublists, this);
    }
    for (LifetimeListBase* sublist : _sublists) {
        std::erase(sublist->_viewers, this);
    }
}

size_t LifetimeListBase::Count() const {
    size_t count = _cache.Count();
    for (const LifetimeListBase* sublist : _sublists) {
        count += sublist->_cache.Count();
    }
    return count;
}

// With 2 own items and sub-lists of 3 and 4, index 6 becomes 4 and then 1: the second item of the
// second sub-list, in part 2.
std::pair<Object*, size_t> LifetimeListBase::At(size_t index) const {
    size_t local = index;
    if (local < _cache.Count()) {
        return {&_cache[local], 0};
    }
    local -= _cache.Count();
    for (size_t i = 0; i < _sublists.size(); ++i) {
        const EngineInterfacedList<Object>& cache = _sublists[i]->_cache;
        if (local < cache.Count()) {
            return {&cache[local], i + 1};
        }
        local -= cache.Count();
    }
    throw std::out_of_range(Format("Index {0} is outside the live list of {1}", index, _typeName));
}

bool LifetimeListBase::Contains(const Object& item) const {
    return _cache.Contains(item) || std::ranges::any_of(_sublists, [&](const LifetimeListBase* sublist) {
               return sublist->_cache.Contains(item);
           });
}

void LifetimeListBase::Add(Object& item) {
    _cache.Add(item);
    ItemAdded(*this, item, _cache.Count() - 1);
}

bool LifetimeListBase::Remove(const Object& item, bool swapBack) {
    const ptrdiff_t index = _cache.IndexOf(item);
    if (index < 0) {
        return false;
    }
    const size_t last = _cache.Count() - 1;
    // Read while the last slot still exists. It is null when the order is kept or the item is
    // itself the last, as no other item then jumps into its place.
    Object* moved = swapBack && static_cast<size_t>(index) != last ? &_cache[last] : nullptr;
    swapBack ? _cache.RemoveAtSwapBack(static_cast<size_t>(index)) : _cache.RemoveAt(static_cast<size_t>(index));
    ItemRemoved(*this, item, static_cast<size_t>(index), moved, last);
    return true;
}

void LifetimeListBase::AddSublist(LifetimeListBase& sublist) {
    if (&sublist == this || std::ranges::find(_sublists, &sublist) != _sublists.end()) {
        return;
    }
    // It goes last, so that walks in progress reach its items.
    _sublists.push_back(&sublist);
    sublist._viewers.push_back(this);
}

size_t LifetimeListBase::SegmentOf(const LifetimeListBase& source) const {
    if (&source == this) {
        return 0;
    }
    return static_cast<size_t>(std::ranges::find(_sublists, &source) - _sublists.begin()) + 1;
}

// Sums only the parts before the source, so it does not matter that the source's cache has already
// changed when a report comes.
size_t LifetimeListBase::SegmentStart(const LifetimeListBase& source) const {
    if (&source == this) {
        return 0;
    }
    size_t start = _cache.Count();
    for (const LifetimeListBase* sublist : _sublists) {
        if (sublist == &source) {
            break;
        }
        start += sublist->_cache.Count();
    }
    return start;
}

void LifetimeListBase::ItemAdded(const LifetimeListBase& source, Object& item, size_t index) {
    if (!_enumerators.empty()) {
        const size_t start = SegmentStart(source), segment = SegmentOf(source);
        for (LifetimeListEnumerator* enumerator : std::vector(_enumerators)) {
            enumerator->ItemAdded(item, start + index, segment);
        }
    }
    if (&source == this) {
        for (LifetimeListBase* viewer : _viewers) {
            viewer->ItemAdded(source, item, index);
        }
    }
}

void LifetimeListBase::ItemRemoved(const LifetimeListBase& source, const Object& item, size_t index, Object* moved,
                                   size_t movedFrom) {
    if (!_enumerators.empty()) {
        const size_t start = SegmentStart(source), segment = SegmentOf(source);
        for (LifetimeListEnumerator* enumerator : std::vector(_enumerators)) {
            enumerator->ItemRemoved(item, start + index);
            if (moved) {
                // Once the item is gone the moved one stood a place earlier.
                enumerator->ItemMoved(*moved, start + movedFrom - 1, start + index, segment);
            }
        }
    }
    if (&source == this) {
        for (LifetimeListBase* viewer : _viewers) {
            viewer->ItemRemoved(source, item, index, moved, movedFrom);
        }
    }
}

}  // namespace cr
