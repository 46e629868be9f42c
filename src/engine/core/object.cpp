/*
 * Gives objects an identity that outlives them and ties tasks to their lifetime, with small error
 * and naming helpers. GetInstanceID takes an id from one shared table on first use, and
 * ObjectId::IsAlive checks it through detail::generations. Expire stops the owned work, then
 * releases the id, which makes all copies of it stale at once.
 */
#include "engine/core/object.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/guarded.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/tasks/work.h"
#include "engine/types/type.h"

namespace cr {

uint32_t* detail::generations = nullptr;

namespace {

// An object is alive while its slot still has the generation that it was given.
class IdTable {
public:
    // Never destroyed, as objects with static storage may outlive any other static.
    static IdTable& Instance() {
        static IdTable& table = *new IdTable;
        return table;
    }

    ObjectId Take() {
        if (_free.empty()) {
            // Slot 0 stands for "no id", so the first object gets slot 1, generation 1.
            _free.push_back(static_cast<uint32_t>(_generations.size()));
            _generations.push_back(1);
            // Growth may move the storage that IsAlive reads through this pointer.
            detail::generations = _generations.data();
        }
        const uint32_t slot = _free.back();
        _free.pop_back();
        return {slot, _generations[slot]};
    }

    void Release(ObjectId id) {
        // After {1, 1} is released, slot 1 next yields {1, 2}. A slot whose counter reaches the
        // maximum is retired, so generations never wrap.
        if (++_generations[id.Slot] != UINT32_MAX) {
            _free.push_back(id.Slot);
        }
    }

private:
    std::vector<uint32_t> _generations{0};
    std::vector<uint32_t> _free;
};

}  // namespace

void Require(bool condition, std::string_view message) {
    if (!condition) {
        throw Error(std::string(message));
    }
}

void detail::ThrowEmptyHandle() {
    throw Error("Used an empty handle: its object was never set or has been destroyed");
}

void LogFailure(const std::exception& error, const Object* context) {
    Log::Error(context ? std::string(error.what()) + " on " + context->ToString() : error.what());
}

std::string ClassName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence std::free; on failure it is null and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "cr::", ""), "(anonymous namespace)::", "");
}

Object::~Object() {
    Expire();
}

const Type& Object::StaticType() {
    static const Type type(typeid(Object), nullptr, nullptr, 0);
    return type;
}

const Type& Object::GetType() const {
    return StaticType();
}

ObjectId Object::GetInstanceID() const {
    if (_id.Slot == 0) {
        _id = IdTable::Instance().Take();
    }
    return _id;
}

std::string Object::ToString() const {
    return ClassName(typeid(*this));
}

void Object::Own(const std::shared_ptr<Work>& work) const {
    if (!_work) {
        _work = std::make_unique<std::vector<std::weak_ptr<Work>>>();
    }
    // Prunes only when full: if 3 of 8 entries are done, 5 stay and room for 10 is reserved.
    if (_work->size() == _work->capacity()) {
        std::erase_if(*_work, [](const auto& owned) { return owned.expired() || owned.lock()->IsFinished(); });
        _work->reserve(_work->size() * 2);
    }
    _work->push_back(work);
}

void Object::Expire() {
    // Moving the list out first lets Stop lead back to Own; the loop then takes the new list too.
    while (const auto owned = std::move(_work)) {
        for (const auto& weak : *owned) {
            if (const auto work = weak.lock()) {
                work->Stop();
            }
        }
    }
    if (_id.IsAlive()) {
        IdTable::Instance().Release(_id);
    }
}

}  // namespace cr
