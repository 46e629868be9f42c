#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace cr {

// Something that can be ended: a subscription, a filter, a task, a tween.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// What a listener may hand its subscriptions to.
class IGroupedDisposable {
public:
    virtual ~IGroupedDisposable() = default;
    virtual void Add(std::shared_ptr<IDisposable> item) = 0;
};

// A group that is ended together, in order of addition, and can then be filled again. It also ends when it is
// destroyed. A copy starts empty.
class CompositeDisposable final : public IGroupedDisposable, public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) {}
    CompositeDisposable(CompositeDisposable&&) = default;
    CompositeDisposable& operator=(CompositeDisposable&& other);
    ~CompositeDisposable() override { Dispose(); }

    void Add(std::shared_ptr<IDisposable> item) override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<IDisposable>> _list;
};

// Runs an action on every Dispose.
class DisposeAction final : public IDisposable {
public:
    explicit DisposeAction(std::function<void()> action) : _action(std::move(action)) {}

    void Dispose() override { _action(); }

private:
    std::function<void()> _action;
};

}  // namespace cr
