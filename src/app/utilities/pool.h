#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace cr {

// Hands out objects to be used and given back, making more as needed. T is a Handle or a shared_ptr; an object that
// is destroyed while in the pool is never handed out again.
template <class T>
class Pool {
public:
    explicit Pool(std::function<T()> factory) : _factory(std::move(factory)) {}

    T Get() {
        std::erase(_freeObjects, nullptr);
        std::erase(_occupiedObjects, nullptr);
        T object = _freeObjects.empty() ? _factory() : _freeObjects.front();
        std::erase(_freeObjects, object);
        _occupiedObjects.push_back(object);
        return object;
    }

    // Also takes in an object from elsewhere. A second release changes nothing.
    void Release(T object) {
        std::erase(_occupiedObjects, object);
        if (std::ranges::find(_freeObjects, object) == _freeObjects.end()) {
            _freeObjects.push_back(std::move(object));
        }
    }

private:
    std::function<T()> _factory;
    std::vector<T> _freeObjects;
    std::vector<T> _occupiedObjects;
};

}  // namespace cr
