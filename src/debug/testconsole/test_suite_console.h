#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace cr {

// The kinds of line that the test console tells apart.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class LogMessage {
public:
    LogMessage(std::string message, std::string stackTrace, LogType type)
        : _message(std::move(message)), _stackTrace(std::move(stackTrace)), _type(type) {}

    const std::string& Message() const { return _message; }
    const std::string& StackTrace() const { return _stackTrace; }
    LogType Type() const { return _type; }

private:
    std::string _message;
    std::string _stackTrace;
    LogType _type;
};

// Everything the log says from its construction until Dispose, whether or not anybody looks.
class GameplayTestSuiteConsole {
public:
    GameplayTestSuiteConsole();
    void Dispose();

    const std::vector<std::shared_ptr<LogMessage>>& LogMessages() const { return _logMessages; }
    void ClearLogs() { _logMessages.clear(); }
    // Each message followed by a blank and its stack trace, one after another.
    std::string LogsText() const;
    void CopyLogsToClipboard() const;

    void OnHandlerLog(std::string message, std::string stackTrace, LogType type);

    DisposableAction<const std::shared_ptr<LogMessage>&> OnNewLogReceived;

private:
    std::vector<std::shared_ptr<LogMessage>> _logMessages;
    std::unique_ptr<LogListener> _listener;
};

// Tells a shake of the device from its accelerometer: the reading against a slow average of itself.
class ShakeDetector {
public:
    void Init();
    void Refresh();

    DisposableAction<> OnShaked;

    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;  // its square after Init

private:
    float _lowPassFilterFactor = 0;
    Vec3 _lowPassValue{0};
};

// Something a PoolManager hands out. The free ones form a list through NextInactiveObject.
template <class T>
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual T* NextInactiveObject() const = 0;
    virtual void SetNextInactiveObject(T* next) = 0;
    virtual void ResetStateObject() = 0;
};

// A pool whose free objects link to each other, so that taking and giving back are constant-time. It grows by one
// when it runs dry.
template <class T>
class PoolManager {
public:
    PoolManager(int countObjects, std::function<T*()> objectGenerator)
        : _objectGenerator(std::move(objectGenerator)), _countObjects(countObjects) {
        Require(countObjects >= 1, "A pool starts with at least one object");
        _poolObjects.reserve(countObjects);
        for (int i = 0; i < countObjects; ++i) {
            _poolObjects.push_back(_objectGenerator());
        }
        for (int i = 0; i + 1 < countObjects; ++i) {
            _poolObjects[i]->SetNextInactiveObject(_poolObjects[i + 1]);
        }
        _firstInactiveObject = _poolObjects.front();
    }

    T* Pop() {
        if (T* object = _firstInactiveObject) {
            _firstInactiveObject = object->NextInactiveObject();
            return object;
        }
        T* created = _objectGenerator();
        _poolObjects.push_back(created);
        ++_countObjects;
        return created;
    }

    void Push(T* object) {
        object->ResetStateObject();
        object->SetNextInactiveObject(_firstInactiveObject);
        _firstInactiveObject = object;
    }

    int Count() const { return _countObjects; }

private:
    std::function<T*()> _objectGenerator;
    std::vector<T*> _poolObjects;
    int _countObjects = 0;
    T* _firstInactiveObject = nullptr;
};

}  // namespace cr
