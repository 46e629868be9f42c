/*
 * Drives GameStateMachine through states whose exit the test holds back, to pin down when a change
 * of state takes effect. Enter makes the new state current at once, but its OnEnter waits until
 * the old state's OnExit has finished. The logged states write to one string owned by the fixture,
 * so the order of calls can be read as text, such as "+Lobby-Lobby+Street".
 */
#include "app/states/game_state_machine.h"
#include "support/engine_test.h"

namespace cr {
namespace {

// Notes its entries and exits in one shared log, and exits only when told.
struct LoggedState : Object, IDefaultState {
    explicit LoggedState(std::string* log) : Log(log) {}

    Task<> OnEnter() override {
        *Log += "+" + ClassName(typeid(*this));
        // No test sets IsEntered, so this entry stays suspended, and a change of state must get to
        // OnExit without waiting for it.
        co_await Until([this] { return IsEntered; });
    }
    Task<> OnExit() override {
        *Log += "-" + ClassName(typeid(*this));
        co_await Until([this] { return MayExit; });
        if (FailsToExit) {
            throw Error("stuck");
        }
    }

    std::string* Log;
    bool IsEntered = false;
    bool MayExit = false;
    bool FailsToExit = false;
};
struct Lobby : LoggedState {
    using LoggedState::LoggedState;
};
struct Street : LoggedState {
    using LoggedState::LoggedState;
};
struct Office : IPayloadState<int>, Object {
    Task<> OnEnter(int floor) override {
        Floor = floor;
        return {};
    }
    int Floor = 0;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        Container& services = _engine->Services();
        _lobby = &services.Bind<Lobby>(&_log);
        _street = &services.Bind<Street>(&_log);
        _office = &services.Bind<Office>();
        _machine = &services.Bind<GameStateMachine>();
        // After this call the machine holds the three bound states, though nothing here adds them
        // by hand.
        services.Initialize();
    }

    std::string _log;
    Lobby* _lobby = nullptr;
    Street* _street = nullptr;
    Office* _office = nullptr;
    GameStateMachine* _machine = nullptr;
};

TEST_F(StateMachineTest, TheNewStateIsCurrentAtOnceAndEnteredWhenTheOldOneHasExited) {
    _machine->Enter<Lobby>();
    EXPECT_EQ(_log, "+Lobby");
    // Entering the current state again does nothing: the log below shows a single "+Lobby".
    _machine->Enter<Lobby>();
    _machine->Enter<Street>();
    EXPECT_TRUE(_machine->IsIn<Street>());
    // Street is current but still waits for Lobby to exit; a second request must not lead to a
    // second "+Street".
    _machine->Enter<Street>();
    Step(2);
    EXPECT_EQ(_log, "+Lobby-Lobby");
    _lobby->MayExit = true;
    Step();
    EXPECT_EQ(_log, "+Lobby-Lobby+Street");

    _machine->Enter<Office>(7);
    _street->MayExit = true;
    Step();
    EXPECT_EQ(_office->Floor, 7);
    EXPECT_EQ(&_machine->GetState<IPayloadState<int>>(), _office);
}

TEST_F(StateMachineTest, AStateThatFailsToExitLeavesTheNewOneCurrentButNotEntered) {
    _machine->Enter<Lobby>();
    _lobby->MayExit = _lobby->FailsToExit = true;
    _machine->Enter<Street>();
    Step();
    EXPECT_TRUE(_machine->IsIn<Street>());
    EXPECT_EQ(_log, "+Lobby-Lobby");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("stuck")));
}

TEST_F(StateMachineTest, StatesAreTakenInBindingOrderOncePerClass) {
    // Street was already taken from the container, and a class may be held once.
    EXPECT_THROW(_machine->AddState(*_street), Error);
    EXPECT_THROW(_machine->GetState<IPayloadState<float>>(), Error);
    StateMachine empty;
    EXPECT_THROW(empty.Enter<Lobby>(), Error);
}

}  // namespace
}  // namespace cr
