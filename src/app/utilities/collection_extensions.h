#pragma once

#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/frame/engine.h"

namespace cr {

// Picks and searches over any sequence. Random picks draw from the game's random source, so a seed repeats them.
struct CollectionExtensions {
    // An element at a random index. Throws std::out_of_range when there is none. A map gives one of its pairs.
    template <class Sequence>
    static decltype(auto) RandomOne(Sequence& sequence) {
        const auto count = static_cast<int>(std::ranges::distance(sequence));
        if (count == 0) {
            throw std::out_of_range("There is nothing to pick from");
        }
        return *std::ranges::next(std::ranges::begin(sequence), GameRandom().Range(0, count));
    }

    // The index of the last element; -1 when there is none.
    template <class Sequence>
    static int LastIndex(const Sequence& sequence) {
        return static_cast<int>(std::ranges::size(sequence)) - 1;
    }

    // The first (or last) element that satisfies the predicate; `found` is the default value when none does.
    template <class Sequence, class Element, class Predicate>
    static bool TryFirst(const Sequence& sequence, Predicate predicate, Element& found) {
        for (const auto& element : sequence) {
            if (predicate(element)) {
                found = element;
                return true;
            }
        }
        found = Element{};
        return false;
    }
    template <class Sequence, class Element, class Predicate>
    static bool TryLast(const Sequence& sequence, Predicate predicate, Element& found) {
        bool isFound = false;
        found = Element{};
        for (const auto& element : sequence) {
            if (predicate(element)) {
                found = element;
                isFound = true;
            }
        }
        return isFound;
    }
};

// Random picks that leave the game's random source alone.
struct IEnumerableExtensions {
    // An element at an index drawn from a new generator seeded by the platform. Throws when there is none.
    template <class Sequence>
    static decltype(auto) GetRandom(Sequence& sequence) {
        const auto count = std::ranges::distance(sequence);
        if (count == 0) {
            throw std::out_of_range("There is nothing to pick from");
        }
        std::mt19937 generator{std::random_device()()};
        std::uniform_int_distribution<decltype(count)> index(0, count - 1);
        return *std::ranges::next(std::ranges::begin(sequence), index(generator));
    }
    // A list's element at an index from the game's random source; the default value for an empty or null list.
    template <class T>
    static T GetRandom(const std::vector<T>* list) {
        return !list || list->empty() ? T{} : (*list)[GetRandomIndex(*list)];
    }
    // 0 for an empty list.
    template <class T>
    static int GetRandomIndex(const std::vector<T>& list) {
        return GameRandom().Range(0, static_cast<int>(list.size()));
    }
};

// Arrays as one flat sequence, and lookups that answer whether they found anything.
struct ArrayExtensions {
    // The elements row by row.
    template <class T>
    static std::vector<T> To1DArray(const std::vector<std::vector<T>>& rows) {
        std::vector<T> flat;
        for (const std::vector<T>& row : rows) {
            flat.insert(flat.end(), row.begin(), row.end());
        }
        return flat;
    }
    // The index of the first match, -1 when none matches.
    template <class T, class Predicate>
    static bool TryGetIndex(const std::vector<T>& array, Predicate predicate, int& index) {
        const auto found = std::ranges::find_if(array, predicate);
        index = found == array.end() ? -1 : static_cast<int>(found - array.begin());
        return index >= 0;
    }
    // The element at an index below the length; a negative index throws std::out_of_range.
    template <class T>
    static bool TryGetValue(const std::vector<T>& array, int index, T& value) {
        if (index < 0) {
            throw std::out_of_range("A negative index");
        }
        const bool isInside = index < static_cast<int>(array.size());
        value = isInside ? array[index] : T{};
        return isInside;
    }
};

}  // namespace cr
