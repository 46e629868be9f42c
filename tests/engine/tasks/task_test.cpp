/*
 * Checks when tasks and routines resume, end, stop or fail, with a worker component as their
 * owner. A call runs at once up to its first wait and goes on as frames are stepped. Tasks end
 * with the worker; routines also end when its object is switched off.
 */
#include "support/engine_test.h"

namespace cr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskTest = EngineTest;

struct Worker : Component {
    Task<int> Answer(double seconds) {
        co_await Delay(seconds);
        co_return 42;
    }
    // The count goes up after each wait, so it equals the frames lived through.
    Task<> Count(int* frames) {
        for (;; ++*frames) {
            co_await NextFrame();
        }
    }
    Routine CountInRoutine(int* frames) {
        for (;; ++*frames) {
            co_await NextFrame();
        }
    }
    Routine Nest(int* frames) { co_await CountInRoutine(frames); }
    Task<> StopItself(int* steps) {
        // This wait lets the caller store the task in Running before it is stopped through it.
        co_await NextFrame();
        Running.Stop();
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    Task<> Break() {
        co_await Until([] {
            // The condition is asked again over the frames; once the frame number reaches 2 it
            // throws, which fails the task.
            Require(Time().Frame < 2, "snapped");
            return false;
        });
    }

    Task<> Running;
};

Worker& NewWorker() {
    return SceneObject::Create("worker").AddComponent<Worker>();
}

Task<int> PlusOne(Task<int> task) {
    co_return co_await task + 1;
}

TEST_F(TaskTest, EveryWaiterGetsTheResultAndAFinishedTaskDoesNotYield) {
    const Task<int> answer = NewWorker().Answer(0.1f);
    const Task<int> first = PlusOne(answer);
    const Task<> all = WhenAll({first, PlusOne(answer)});
    // 0.1 seconds is six frames; the sixth ends the delay and all that waits on it.
    Step(5);
    EXPECT_TRUE(all.IsRunning());
    Step();
    EXPECT_TRUE(all.IsFinished());
    EXPECT_EQ(first.Result(), 43);
    EXPECT_EQ(PlusOne(answer).Result(), 43);
}

TEST_F(TaskTest, NothingOutlivesItsOwnerAndWaitersGoOnWithAnEmptyResult) {
    Worker& worker = NewWorker();
    int calls = 0;
    DisposableAction<> event;
    event.AddListener(&worker, [&] { ++calls; });
    worker.Count(&calls);
    worker.StartRoutine(worker.Nest(&calls));
    const Task<int> waiter = PlusOne(worker.Answer(10));

    DestroyObjectOf(&worker);
    Step();
    // The stopped answer gives an empty int, 0, to which PlusOne, not owned by the worker, adds 1.
    EXPECT_EQ(waiter.Result(), 1);
    calls = 0;
    event.Invoke();
    Step(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(TaskTest, SwitchingOffStopsRoutinesButNotTasks) {
    Worker& worker = NewWorker();
    int taskFrames = 0;
    int routineFrames = 0;
    worker.Count(&taskFrames);
    const Task<> routine = worker.StartRoutine(worker.Nest(&routineFrames));
    Step(2);
    worker.GetObject().SetActive(false);
    // A routine started on an inactive object ends at once. The earlier one is not resumed when
    // the object is switched on again.
    EXPECT_TRUE(worker.StartRoutine(worker.Nest(&routineFrames)).IsFinished());
    worker.GetObject().SetActive(true);
    Step(2);
    EXPECT_EQ(routine.Status(), TaskStatus::Stopped);
    EXPECT_EQ(routineFrames, 2);
    EXPECT_EQ(taskFrames, 4);
}

TEST_F(TaskTest, ATaskStoppedFromInsideRunsToItsNextWait) {
    Worker& worker = NewWorker();
    int steps = 0;
    worker.Running = worker.StopItself(&steps);
    Step(3);
    // The first count comes before the next wait and still runs; the second comes after it and
    // does not.
    EXPECT_EQ(steps, 1);
}

TEST_F(TaskTest, AFailureTravelsToTheLastWaiterAndIsLoggedOnce) {
    const Task<> outer = WhenAll({NewWorker().Break()});
    Step(3);
    EXPECT_EQ(outer.Status(), TaskStatus::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("snapped")));
}

TEST_F(TaskTest, DelaysFollowTheTimeScaleAndADroppedCompletionReleasesItsWaiter) {
    Time().Scale = 0.5f;
    const Task<int> answer = NewWorker().Answer(1);
    // The completion is a temporary, gone at the end of this statement, which ends its task with
    // an empty value.
    const Task<int> abandoned = PlusOne(TaskCompletion<int>().GetTask());
    // At half scale the delay of one second takes two.
    Wait(1.9);
    EXPECT_TRUE(answer.IsRunning());
    EXPECT_EQ(abandoned.Result(), 1);
    Wait(0.1);
    EXPECT_EQ(answer.Result(), 42);
}

TEST_F(TaskTest, AnInvokeWalksTheListenersAsTheyWereWhenItBegan) {
    Object owner;
    DisposableAction<int> event;
    CompositeDisposable group;
    std::string heard;
    event.AddListener(&owner, [&](int value) {
        heard += "a";
        if (value == 1) {
            group.Dispose();
            event.AddListener(&owner, [&] { heard += "c"; });
        }
    });
    // WithInvoke calls this listener alone, at once, so heard starts with "b".
    event.AddListener(&owner, [&] { heard += "b"; }).WithInvoke(0).AddTo(group);
    event.Invoke(1);
    event.Invoke(2);
    // The first invoke adds "ab": b is still heard though a has just removed it, and the new c is
    // not. The second adds "ac".
    EXPECT_EQ(heard, "babac");
}

}  // namespace
}  // namespace cr
