/*
 * Keeps the registry's trees linked and turns each report of an object into list changes and
 * callbacks. A report finds or creates the tree of the object's exact class, updates that tree's
 * list, then notifies the tree itself, its Supers and finally whatever the object follows. Links
 * between exact and typed trees are made lazily from two sides: when a type is first asked for,
 * and when an instance of a class reports.
 */
#include "framework/lifetime/lifetime.h"

#include <algorithm>

#include "engine/core/object.h"

namespace cr {

void ILifetime::ReportConstructed() {
    _isLifetimeConstructed = true;
    System<Lifetime>().Report(*ObjectOf(this), Lifetime::Step::Constructed);
}

void ILifetime::ReportInitialized() {
    _isLifetimeInitialized = true;
    System<Lifetime>().Report(*ObjectOf(this), Lifetime::Step::Initialized);
}

void ILifetime::ReportDisposed() {
    _isLifetimeInitialized = false;
    System<Lifetime>().Report(*ObjectOf(this), Lifetime::Step::Disposed);
}

void ILifetime::ReportDestroyed() {
    // Disposal has to come first: it clears this flag and takes the object off its list, whereas
    // the step below only drops what is kept by id.
    if (_isLifetimeInitialized) {
        throw std::logic_error("An initialized object cannot be destroyed");
    }
    System<Lifetime>().ReportDestroyed(*ObjectOf(this));
}

Lifetime::DelegateTreeBase& Lifetime::AddTreeType(std::type_index type, std::string name, int depth, MakeTree make) {
    DelegateTreeBase*& slot = _byType[type];
    if (slot) {
        // The exact class had a tree before anyone asked for it by type: the typed one takes over its list.
        const auto old = std::ranges::find_if(_trees, [&](const auto& owned) { return owned.get() == slot; });
        // Moving the pointer leaves the list object at its address, so typed lists that hold it as
        // a sub-list stay linked.
        std::unique_ptr<DelegateTreeBase> tree = make(std::move((*old)->List));
        tree->Supers = std::move((*old)->Supers);
        tree->Tested = std::move((*old)->Tested);
        *old = std::move(tree);
        // The assignment above destroyed the tree that the slot pointed to.
        slot = old->get();
    } else {
        slot = _trees.emplace_back(make(std::make_unique<LifetimeListBase>(std::move(name)))).get();
    }
    slot->Depth = depth;
    DelegateTreeBase& typed = *slot;
    _typed.push_back(&typed);
    for (const auto& exact : _trees) {
        // A class with nothing listed has no instance to test, so it is left to ExactTree.
        // Otherwise one item stands for the rest.
        if (exact.get() != &typed && exact->List->Cache().Count() > 0) {
            // Growing the vector marks types that were skipped earlier as untested, so ExactTree
            // still gets to them.
            exact->Tested.resize(_typed.size());
            exact->Tested.back() = true;
            if (typed.Admits(exact->List->Cache()[0])) {
                Link(*exact, typed);
            }
        }
    }
    return typed;
}

Lifetime::DelegateTreeBase& Lifetime::ExactTree(Object& object) {
    DelegateTreeBase*& slot = _byType[typeid(object)];
    if (!slot) {
        slot = _trees
                   .emplace_back(std::make_unique<DelegateTreeBase>(
                       typeid(object), std::make_unique<LifetimeListBase>(object.GetType().Name())))
                   .get();
    }
    DelegateTreeBase& exact = *slot;
    // Types asked for while no instance of this class was listed.
    exact.Tested.resize(_typed.size());
    for (size_t i = 0; i < _typed.size(); ++i) {
        if (!exact.Tested[i]) {
            exact.Tested[i] = true;
            if (_typed[i] != &exact && _typed[i]->Admits(object)) {
                Link(exact, *_typed[i]);
            }
        }
    }
    return exact;
}

void Lifetime::Link(DelegateTreeBase& exact, DelegateTreeBase& typed) {
    typed.List->AddSublist(*exact.List);
    exact.Supers.push_back(&typed);
    // Depths 1, -1 and 3 end up as 3, 1, -1, which puts the nearest base class first and
    // interfaces last. Equal depths keep the order in which they were linked.
    std::ranges::stable_sort(exact.Supers, std::ranges::greater{}, &DelegateTreeBase::Depth);
}

void Lifetime::Report(Object& object, Step step) {
    DelegateTreeBase& exact = ExactTree(object);
    LifetimeListBase& list = *exact.List;
    if (step == Step::Disposed) {
        // An object that is not listed, such as one disposed twice, is ignored without any
        // callback.
        if (!list.Remove(object, true)) {
            return;
        }
    } else if (!list.Cache().Contains(object)) {  // a pooled object comes back initialized
        list.Add(object);
    } else if (step == Step::Constructed) {
        throw std::logic_error("The object is constructed already");
    }
    // The list above is kept up to date even during shutdown; only the callbacks are left out.
    if (Engine::Current().IsShuttingDown()) {
        return;
    }
    exact.Notify(object, step, true);
    // Iterates over a copy, because a callback that asks for a new type can link it to this class
    // and so change Supers. A type linked that way is not notified of this step.
    for (DelegateTreeBase* super : std::vector(exact.Supers)) {
        super->Notify(object, step, false);
    }
    if (auto* follower = object.As<LifetimeFollower>()) {
        for (const auto& follow : std::vector(follower->_perceived)) {
            follow.Step(follow.Follower, static_cast<int>(step));
        }
        for (const auto& follow : std::vector(follower->_observed)) {
            follow.Step(follow.Follower, static_cast<int>(step));
        }
    }
}

void Lifetime::ReportDestroyed(Object& object) {
    // Looked up with find rather than ExactTree, so that destroying an object never creates a
    // tree.
    const auto found = _byType.find(typeid(object));
    if (found == _byType.end()) {
        return;
    }
    const ObjectId id = object.GetInstanceID();
    found->second->Forget(id);
    // Observers and instance callbacks are stored in the tree of the type they were registered
    // for, so the id has to be dropped from the base class and interface trees too.
    for (DelegateTreeBase* super : found->second->Supers) {
        super->Forget(id);
    }
}

}  // namespace cr
