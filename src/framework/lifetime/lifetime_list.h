#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/lifetime/engine_interfaced_list.h"

namespace cr {

class LifetimeListBase;

// One walk through a live list, which the list keeps in step with its changes: no item is skipped or met twice, and
// items that join during the walk are reached.
class LifetimeListEnumerator {
public:
    explicit LifetimeListEnumerator(const LifetimeListBase& list);
    ~LifetimeListEnumerator();
    LifetimeListEnumerator(const LifetimeListEnumerator&) = delete;
    LifetimeListEnumerator& operator=(const LifetimeListEnumerator&) = delete;

    // Steps to the next item; false at the end.
    bool MoveNext();
    Object* Current() const { return _current; }
    // Where the current item was found in the list, for reading it through a typed list.
    size_t CurrentSegment() const { return _currentSegment; }

private:
    friend class LifetimeListBase;

    void ItemAdded(Object& item, size_t index, size_t segment);
    void ItemRemoved(const Object& item, size_t index);
    // The last item of a part of the list took the place of one that left it.
    void ItemMoved(Object& item, size_t from, size_t to, size_t segment);

    const LifetimeListBase* _list;
    ptrdiff_t _currentIndex = -1;
    Object* _current = nullptr;
    size_t _currentSegment = 0;
    // Items that joined at or before the current place, still to be returned, with the part that they joined.
    std::vector<std::pair<Handle<Object>, size_t>> _additiveItems;
};

// The live instances of one type: those of the exact type first, in `cache`, then those of each type below it, one
// sub-list of its own exact type after another. A list may also be kept by hand, with Add and Remove.
class LifetimeListBase {
public:
    explicit LifetimeListBase(std::string typeName = "list") : _typeName(std::move(typeName)) {}
    ~LifetimeListBase();
    LifetimeListBase(const LifetimeListBase&) = delete;
    LifetimeListBase& operator=(const LifetimeListBase&) = delete;

    size_t Count() const;
    // The item at the index and the part of the list that holds it (0 for the own cache). Out of range throws.
    std::pair<Object*, size_t> At(size_t index) const;
    bool Contains(const Object& item) const;
    const EngineInterfacedList<Object>& Cache() const { return _cache; }
    const std::string& TypeName() const { return _typeName; }

    // The own cache. Removal either keeps the order or moves the last item into the freed place.
    void Add(Object& item);
    bool Remove(const Object& item, bool swapBack);
    // The sub-list's items count as this list's from now on.
    void AddSublist(LifetimeListBase& sublist);

private:
    friend class LifetimeListEnumerator;

    // Raised on this list and on every list that holds it as a sub-list, with the index in `source`'s cache.
    void ItemAdded(const LifetimeListBase& source, Object& item, size_t index);
    void ItemRemoved(const LifetimeListBase& source, const Object& item, size_t index, Object* moved, size_t movedFrom);
    size_t SegmentStart(const LifetimeListBase& source) const;
    size_t SegmentOf(const LifetimeListBase& source) const;

    std::string _typeName;
    EngineInterfacedList<Object> _cache;
    std::vector<LifetimeListBase*> _sublists;
    std::vector<LifetimeListBase*> _viewers;  // the lists that hold this one as a sub-list
    mutable std::vector<LifetimeListEnumerator*> _enumerators;
};

// A live list read as T. The registry's lists hold one exact type per part, so the cast is found once per part;
// a list kept by hand may mix types and casts every item.
template <class T>
class LifetimeList {
public:
    LifetimeList() : _owned(std::make_unique<LifetimeListBase>()), _list(_owned.get()), _isMixed(true) {}
    explicit LifetimeList(LifetimeListBase& list) : _list(&list) {}
    LifetimeList(const LifetimeList&) = delete;
    LifetimeList& operator=(const LifetimeList&) = delete;

    class Iterator {
    public:
        Iterator(const LifetimeList& list)
            : _owner(&list), _enumerator(std::make_unique<LifetimeListEnumerator>(*list._list)) {
            _isDone = !_enumerator->MoveNext();
        }

        T& operator*() const { return _owner->Cast(*_enumerator->Current(), _enumerator->CurrentSegment()); }
        Iterator& operator++() {
            _isDone = !_enumerator->MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _isDone; }

    private:
        const LifetimeList* _owner;
        std::unique_ptr<LifetimeListEnumerator> _enumerator;
        bool _isDone = false;
    };

    size_t Count() const { return _list->Count(); }
    T& operator[](size_t index) const {
        const auto [item, segment] = _list->At(index);
        return Cast(*item, segment);
    }
    bool Contains(const T& item) const { return _list->Contains(*ObjectOf(&item)); }
    // A snapshot, in list order.
    std::vector<Handle<T>> ToList() const {
        std::vector<Handle<T>> items;
        for (size_t i = 0, count = Count(); i < count; ++i) {
            items.emplace_back((*this)[i]);
        }
        return items;
    }
    Iterator GetEnumerator() const { return Iterator(*this); }
    Iterator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    // For a list kept by hand: it keeps the order of joining.
    void Add(T& item) { _list->Add(*ObjectOf(&item)); }
    bool Remove(const T& item) { return _list->Remove(*ObjectOf(&item), false); }

private:
    static constexpr ptrdiff_t Unknown = PTRDIFF_MIN;

    T& Cast(Object& object, size_t segment) const {
        if (_isMixed) {
            return *dynamic_cast<T*>(&object);
        }
        if (segment >= _offsets.size()) {
            _offsets.resize(segment + 1, Unknown);
        }
        if (_offsets[segment] == Unknown) {
            _offsets[segment] =
                reinterpret_cast<const char*>(dynamic_cast<T*>(&object)) - reinterpret_cast<const char*>(&object);
        }
        return *reinterpret_cast<T*>(reinterpret_cast<char*>(&object) + _offsets[segment]);
    }

    std::unique_ptr<LifetimeListBase> _owned;
    LifetimeListBase* _list;
    bool _isMixed = false;
    mutable std::vector<ptrdiff_t> _offsets;  // from the object to its T, by part of the list
};

}  // namespace cr
