#include "framework/lifetime/lifetime.h"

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

Lifetime::Branch& Lifetime::AddBranch(std::unique_ptr<Branch> branch) {
    for (Object& object : _all) {
        branch->Relist(object, Step::Constructed);
    }
    return *_branches.emplace_back(std::move(branch));
}

void Lifetime::Report(Object& object, Step step) {
    const auto relist = [&](Step change) {
        for (const auto& branch : _branches) {
            branch->Relist(object, change);
        }
    };
    if (step == Step::Disposed) {
        if (!_all.Remove(object)) {
            return;
        }
        relist(step);
    } else if (step == Step::Constructed || !_all.Contains(object)) {  // a pooled object comes back initialized
        _all.Add(object);
        relist(Step::Constructed);
    }
    // Listeners may ask for new registries, which start out up to date.
    for (size_t i = 0, count = _branches.size(); i < count && !Engine::Current().IsShuttingDown(); ++i) {
        _branches[i]->Notify(object, step);
    }
}

}  // namespace cr
