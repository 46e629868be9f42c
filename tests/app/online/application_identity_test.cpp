/*
 * Checks how the identity of the install is requested, with time-outs, retries and cancellation,
 * and how the wait beneath it ends. A provider is a function that gets a callback and may answer
 * with a success, an error or not at all, so each test scripts its own. Tasks advance with the
 * frames, so Finish and Wait step the engine instead of sleeping.
 */
#include "app/online/application_identity_manager.h"
#include "app/online/wait_while_or_timeout.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class ApplicationIdentityTest : public EngineTest {
protected:
    // Steps until the task ends or the given seconds of game time are used up, so the limit also
    // checks that the task is quick enough.
    template <class T>
    T Finish(const Task<T>& task, double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FrameTime::Step) && task.IsRunning(); ++frame) {
            Step();
        }
        EXPECT_TRUE(task.IsFinished());
        return task.Result();
    }
};

TEST_F(ApplicationIdentityTest, AProviderThatNeverAnswersCostsTwoTimeOutsAndAPause) {
    ApplicationIdentityManager manager(ApplicationIdentity([](const AppIdProviderCallback&) {}));
    const Task<> startUp = manager.Initialize({});
    // Two time-outs of 5 seconds and a pause of 5 between them make 15, so the task still runs at
    // 14.9 and is over at 15.1.
    Wait(14.9);
    EXPECT_TRUE(startUp.IsRunning());
    Wait(0.2);
    EXPECT_TRUE(startUp.IsFinished());
    // A failed request does not break the start: the task finishes, one error is logged and the
    // user id stays empty.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Something went wrong : Failed to request application identity "
                                                   "after 2 attempts:\n\n(1) Timeout (5s)\n(2) Timeout (5s)"));
    EXPECT_EQ(manager.UserId(), "");
}

TEST_F(ApplicationIdentityTest, AFailedAttemptIsTriedAgainAfterThePause) {
    int attempts = 0;
    const ApplicationIdentity identity([&](const AppIdProviderCallback& callback) {
        // Fails the first call and answers the second, which comes after the pause of one second
        // and so within the two that Finish allows.
        ++attempts == 1 ? callback.onError("") : callback.onSuccess("install-7");
    });
    const OperationResult<std::string> result =
        Finish(identity.RequestAsync({.RetryInterval = Duration::FromSeconds(1)}), 2);
    EXPECT_EQ(result, OperationResult<std::string>::Succeeded("install-7"));
    EXPECT_EQ(result.ToString(), "OperationResult { IsSuccess = True, Message = , Result = install-7 }");

    // Even a negative number of retries leaves one attempt, and an empty error text is reported as
    // Null.
    const OperationResult<std::string> refused = Finish(ApplicationIdentity([](const AppIdProviderCallback& callback) {
                                                            callback.onError("");
                                                        }).RequestAsync({.RetryAttempts = -1}),
                                                        0.1);
    EXPECT_EQ(refused.Message(), "Failed to request application identity after 1 attempts:\n\n(1) Null");
    EXPECT_EQ(OperationResult<>(false, "Null").ToString(), "IsSuccess: False, Message: Null");
}

TEST_F(ApplicationIdentityTest, TheLocalProviderKeepsOneIdentifierForTheInstall) {
    ApplicationIdentityManager manager;
    EXPECT_TRUE(manager.Initialize({}).IsFinished());
    EXPECT_FALSE(manager.UserId().empty());
    ApplicationIdentityManager again;
    again.Initialize({});
    // A new manager gets the same identifier, so it is kept outside the manager object.
    EXPECT_EQ(again.UserId(), manager.UserId());
}

TEST_F(ApplicationIdentityTest, AWaitEndsAtOnceOnAFalseConditionAndOnCancellation) {
    using Flags = std::pair<bool, bool>;  // timed out, cancelled
    // The result is read without a step, so the condition is tested before any frame passes.
    EXPECT_EQ(Tasks::WaitWhileOrTimeout([] { return false; }, Duration::FromSeconds(1)).Result(), Flags(false, false));
    EXPECT_EQ(Finish(Tasks::WaitWhileOrTimeout([] { return true; }, Duration::FromSeconds(1)), 1.1),
              Flags(true, false));

    CancellationTokenSource source;
    const auto waiting = Tasks::WaitWhileOrTimeout([] { return true; }, Duration::FromSeconds(5), source.Token());
    // Lets the wait get under way, so that the cancellation meets a running task.
    Step(3);
    source.Cancel();
    EXPECT_EQ(Finish(waiting, 0.1), Flags(false, true));
    // A token that is already cancelled counts before the condition, which would have ended the
    // wait as well.
    EXPECT_EQ(Tasks::WaitWhileOrTimeout([] { return false; }, Duration::FromSeconds(1), source.Token()).Result(),
              Flags(false, true));

    // A cancelled request fails every attempt at once, with the pause between them.
    const OperationResult<std::string> cancelled =
        Finish(ApplicationIdentity([](const AppIdProviderCallback&) {}).RequestAsync({.Token = source.Token()}), 5.1);
    // The limit of 5.1 seconds has room for the pause but for no time-out, so both attempts must
    // fail at once.
    EXPECT_EQ(cancelled.Message(),
              "Failed to request application identity after 2 attempts:\n\n(1) Operation cancelled\n(2) Operation "
              "cancelled");
}

}  // namespace
}  // namespace cr
