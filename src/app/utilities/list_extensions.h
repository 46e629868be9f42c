#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/frame/engine.h"

namespace cr {

// Edits of lists. Elements compare by their own equality; the ...ByID forms compare objects by their instance id,
// so that a pointer, a handle and the object itself are the same element.
struct ListExtensions {
    // The default value for an empty list.
    template <class T>
    static T RandomItem(const std::vector<T>& list) {
        return list.empty() ? T{} : list[GameRandom().Range(0, static_cast<int>(list.size()))];
    }
    // Every order equally likely. Drawn by taking a random element at a time and swapping the last into its place,
    // so the same random values give the same order.
    template <class Sequence>
    static auto GetShuffledList(const Sequence& source) {
        std::vector<std::ranges::range_value_t<Sequence>> work(std::ranges::begin(source), std::ranges::end(source));
        decltype(work) shuffled;
        shuffled.reserve(work.size());
        while (!work.empty()) {
            const int index = GameRandom().Range(0, static_cast<int>(work.size()));
            shuffled.push_back(work[index]);
            RemoveAtSwapBack(work, index);
        }
        return shuffled;
    }
    // `count` of the elements in a random order; all of them when there are fewer.
    template <class Sequence>
    static auto GetRandomElements(const Sequence& source, int count) {
        auto shuffled = GetShuffledList(source);
        shuffled.resize(std::min(shuffled.size(), static_cast<size_t>(std::max(count, 0))));
        return shuffled;
    }

    // True when the item was added.
    template <class T>
    static bool AddUnique(std::vector<T>& list, const T& item) {
        if (std::ranges::find(list, item) != list.end()) {
            return false;
        }
        list.push_back(item);
        return true;
    }
    template <class T, class U>
    static bool AddUniqueByID(std::vector<T>& list, const U& item) {
        if (ContainsByID(list, item)) {
            return false;
        }
        list.push_back(item);
        return true;
    }
    template <class T, class U>
    static bool ContainsByID(const std::vector<T>& list, const U& item) {
        return IndexOfByID(list, item) >= 0;
    }
    // -1 when none has its id.
    template <class T, class U>
    static int IndexOfByID(const std::vector<T>& list, const U& item) {
        const ObjectId id = IdOf(item);
        const auto found = std::ranges::find_if(list, [&](const T& element) { return IdOf(element) == id; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    template <class T>
    static bool ContainsAny(const std::vector<T>& list, const std::vector<T>& match) {
        return std::ranges::any_of(list,
                                   [&](const T& element) { return std::ranges::find(match, element) != match.end(); });
    }
    // True also for no element or one.
    template <class Sequence>
    static bool AreAllSame(const Sequence& sequence) {
        auto element = std::ranges::begin(sequence);
        const auto end = std::ranges::end(sequence);
        return element == end ||
               std::all_of(std::next(element), end, [&](const auto& other) { return other == *element; });
    }
    // Removes the null elements, keeping the order of the rest. Gives how many went.
    template <class T>
    static int CheckEmptyItems(std::vector<T>& list) {
        if constexpr (requires(const T& element) { element == nullptr; }) {
            return static_cast<int>(std::erase_if(list, [](const T& element) { return element == nullptr; }));
        } else {
            return 0;
        }
    }
    // Throws std::out_of_range for an empty list.
    template <class T>
    static T& LastItem(std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("The list is empty");
        }
        return list.back();
    }

    // Remove every equal element, or every element that the other list holds, and give how many went.
    template <class T>
    static int RemoveAll(std::vector<T>& list, const T& item) {
        return static_cast<int>(std::erase(list, item));
    }
    template <class T>
    static int RemoveAll(std::vector<T>& list, const std::vector<T>& items) {
        return static_cast<int>(
            std::erase_if(list, [&](const T& element) { return std::ranges::find(items, element) != items.end(); }));
    }
    template <class T, class U>
    static int RemoveAllByID(std::vector<T>& list, const U& item) {
        const ObjectId id = IdOf(item);
        return static_cast<int>(std::erase_if(list, [&](const T& element) { return IdOf(element) == id; }));
    }
    // Keeping the order.
    template <class T, class U>
    static bool RemoveByID(std::vector<T>& list, const U& item) {
        const int index = IndexOfByID(list, item);
        if (index >= 0) {
            list.erase(list.begin() + index);
        }
        return index >= 0;
    }

    // Removal in constant time: the last element takes the place of the removed one.
    template <class T>
    static void RemoveAtSwapBack(std::vector<T>& list, int index) {
        if (list.empty()) {
            throw std::out_of_range("The list is empty");
        }
        if (index != static_cast<int>(list.size()) - 1) {
            list.at(index) = std::move(list.back());
        }
        list.pop_back();
    }
    template <class T>
    static bool RemoveSwapBack(std::vector<T>& list, const T& item) {
        const auto found = std::ranges::find(list, item);
        if (found == list.end()) {
            return false;
        }
        RemoveAtSwapBack(list, static_cast<int>(found - list.begin()));
        return true;
    }
    template <class T, class U>
    static bool RemoveByIDSwapBack(std::vector<T>& list, const U& item) {
        const int index = IndexOfByID(list, item);
        if (index >= 0) {
            RemoveAtSwapBack(list, index);
        }
        return index >= 0;
    }

    // Puts the replacement in the place of the first equal element.
    template <class T>
    static bool Replace(std::vector<T>& list, const T& item, T replacement) {
        const auto found = std::ranges::find(list, item);
        if (found != list.end()) {
            *found = std::move(replacement);
        }
        return found != list.end();
    }
    template <class T>
    static void Swap(std::vector<T>& list, int first, int second) {
        std::swap(list.at(first), list.at(second));
    }

private:
    template <class T>
    static ObjectId IdOf(const T& item) {
        if constexpr (requires { item.Id(); }) {
            return item.Id();
        } else if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
            return item ? ObjectOf(&*item)->GetInstanceID() : ObjectId{};
        } else {
            return ObjectOf(&item)->GetInstanceID();
        }
    }
};

}  // namespace cr
