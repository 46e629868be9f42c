/*
 * Carries the outcome of an operation as a success flag, a message and, in the typed form, a
 * value. Callers can take either form through IOperationResult<>, since the typed interface
 * extends the plain one. The two concrete classes are not related to each other, so an
 * OperationResult<T> is no OperationResult<>. Equality and the hash at the end read the same
 * fields, which lets results serve as keys.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/format.h"

namespace cr {

// The outcome of an operation that may fail for reasons of the outside world. Void gives the form with no result.
template <class T = void>
class IOperationResult;

template <>
class IOperationResult<void> {
public:
    virtual ~IOperationResult() = default;

    virtual bool IsSuccess() const = 0;
    // Why it failed; empty on success.
    virtual const std::string& Message() const = 0;
};

template <class T>
class IOperationResult : public IOperationResult<> {
public:
    virtual const T& Result() const = 0;
};

template <class T = void>
class OperationResult;

// A plain value: two results are equal when their fields are.
template <>
class OperationResult<void> : public IOperationResult<> {
public:
    // Not explicit, so a bool converts to a result by itself.
    OperationResult(bool isSuccess = true, std::string message = {})
        : _isSuccess(isSuccess), _message(std::move(message)) {}
    // One shared instance, built at the first call and handed out by reference.
    static const OperationResult& Success() {
        static const OperationResult success;
        return success;
    }

    bool IsSuccess() const override { return _isSuccess; }
    const std::string& Message() const override { return _message; }

    // "IsSuccess: False, Message: Timeout (5s)"
    std::string ToString() const { return Format("{0}: {1}, {2}: {3}", "IsSuccess", _isSuccess, "Message", _message); }
    bool operator==(const OperationResult& other) const {
        return _isSuccess == other._isSuccess && _message == other._message;
    }

private:
    bool _isSuccess;
    std::string _message;
};

template <class T>
class OperationResult : public IOperationResult<T> {
public:
    // Unlike the form without a result, a default one counts as failed, with an empty message.
    OperationResult() : OperationResult(false, {}, T{}) {}
    OperationResult(bool isSuccess, std::string message, T result)
        : _isSuccess(isSuccess), _message(std::move(message)), _result(std::move(result)) {}
    static OperationResult Succeeded(T result) { return {true, {}, std::move(result)}; }
    // T must be default-constructible, as a failure still holds a T{}.
    static OperationResult Failed(std::string message) { return {false, std::move(message), T{}}; }

    bool IsSuccess() const override { return _isSuccess; }
    const std::string& Message() const override { return _message; }
    // Doesn't check for success: after Failed it gives the T{} placeholder, so look at IsSuccess
    // first.
    const T& Result() const override { return _result; }

    // "OperationResult { IsSuccess = True, Message = , Result = 42 }"
    std::string ToString() const {
        return "OperationResult" +
               Format(" {{ IsSuccess = {0}, Message = {1}, Result = {2} }}", _isSuccess, _message, _result);
    }
    bool operator==(const OperationResult& other) const {
        return _isSuccess == other._isSuccess && _message == other._message && _result == other._result;
    }

private:
    bool _isSuccess;
    std::string _message;
    T _result;
};

}  // namespace cr

template <class T>
struct std::hash<cr::OperationResult<T>> {
    size_t operator()(const cr::OperationResult<T>& result) const {
        size_t hash = std::hash<bool>()(result.IsSuccess()) * 31 + std::hash<std::string>()(result.Message());
        // The form without a result has no Result() to hash, so this step is compiled only for a
        // real T, which needs a std::hash of its own.
        if constexpr (!std::is_void_v<T>) {
            hash = hash * 31 + std::hash<T>()(result.Result());
        }
        return hash;
    }
};
