/*
 * Drives the debug console inside a running test game and checks what opens it, what raises its
 * notice and how its log lines are pooled. The fixture starts from the suite's single instance,
 * whose object is the canvas that the popup, the notice and the frame rate label are looked up
 * under. Input is queued or set first and takes effect over the frames that Play runs. The pool is
 * also tested without a game, on a bare linked item.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debug/testconsole/gameplay_test_suite.h"
#include "debug/testconsole/test_suite_views.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace cr {
namespace {

class TestConsoleTest : public GameTest {
protected:
    GameplayTestSuite& Suite() { return *GameplayTestSuite::Instance(); }
    SceneObject& Canvas() { return Suite().GetObject(); }
    GameplayTestSuitePopup& Popup() {
        return *Canvas().GetComponentInChildren<GameplayTestSuitePopup>(Inactive::Include);
    }
    // Find's result is used unchecked, so the path must exist under the canvas.
    bool IsShowing(std::string_view path) { return Canvas().Find(path)->IsActiveInHierarchy(); }
};

TEST_F(TestConsoleTest, EscapeOrAShakeOpensThePopup) {
    int opened = 0;
    Suite().OnOpenedTestPopupEvent.AddListener(&Suite(), [&] { ++opened; });
    System<Input>().QueueKey(Key::Escape);
    Play(2);
    EXPECT_TRUE(GameplayTestSuite::IsActive());
    System<Input>().QueueKey(Key::Escape);  // again while it shows
    Play(2);
    // The event fires for each press, not only when the popup goes from closed to open, so two
    // presses count 2.
    EXPECT_EQ(opened, 2);
    Popup().Close();
    EXPECT_FALSE(GameplayTestSuite::IsActive());

    System<Input>().SetAcceleration({0, 0, 3});
    Play(1);
    EXPECT_TRUE(GameplayTestSuite::IsActive());
    System<Input>().SetAcceleration({0, 0, 0});
}

TEST_F(TestConsoleTest, ErrorsButNotWarningsRaiseTheNotice) {
    Log::Warning("Only a warning");
    EXPECT_FALSE(IsShowing("notice"));
    Log::Error("Something broke");
    // Empties the fixture's list of logged errors; the notice stays up regardless.
    TakeErrors();
    EXPECT_TRUE(IsShowing("notice"));
    GameplayTestSuite::Open();
    Popup().ShowConsole();
    EXPECT_FALSE(IsShowing("notice"));
}

TEST_F(TestConsoleTest, ClearedLinesAreReusedInTheirOldOrderAndThePoolGrowsByOne) {
    GameplayTestSuite::Open();
    GameplayTestSuiteLogItemsManager& lines = Popup().ConsolePanel().Items();
    const int made = lines.PoolCount();
    // Lines already shown would hold pool objects, so the log is emptied first. With, say, 20
    // made, 23 lines must then bring the count to exactly 23.
    Popup().ConsolePanel().ClearLog();
    for (int i = 0; i < made + 3; ++i) {
        Log::Info("line " + std::to_string(i));
    }
    EXPECT_EQ(lines.PoolCount(), made + 3);
    std::vector<ObjectId> order;
    for (const auto& view : lines.ActiveViews()) {
        order.push_back(view->GetInstanceID());
    }
    Popup().ConsolePanel().ClearLog();
    for (int i = 0; i < 3; ++i) {
        Log::Info("again " + std::to_string(i));
    }
    ASSERT_EQ(lines.ActiveViews().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines.ActiveViews()[i]->GetInstanceID(), order[i]);
    }
    EXPECT_EQ(lines.ActiveViews()[0]->Message()->Message(), "again 0");
}

TEST_F(TestConsoleTest, TheCopiedLogPutsEachMessageBeforeABlankAndItsTrace) {
    GameplayTestSuiteConsole console;
    console.OnHandlerLog("A", "S", LogType::Error);
    console.OnHandlerLog("B", "T", LogType::Log);
    // An entry is message, space, trace, with nothing between entries: "A S" and "B T" run
    // together.
    EXPECT_EQ(console.LogsText(), "A SB T");
}

TEST_F(TestConsoleTest, TheFrameRateCounterSwitchesOnAndOff) {
    Label& fps = *Canvas().Find("fps")->GetComponent<Label>();
    Suite().OnSwitchFPSHandler();
    Play(30);
    EXPECT_TRUE(fps.IsEnabled());
    EXPECT_THAT(fps.PlainText(), testing::StartsWith("FPS: "));
    Suite().OnSwitchFPSHandler();
    EXPECT_FALSE(fps.IsEnabled());
    const std::string shown = fps.PlainText();
    Play(5);
    EXPECT_EQ(fps.PlainText(), shown);
}

TEST(PoolManagerTest, HandsOutItsObjectsThenMakesMore) {
    // The pool chains its idle objects through Next, so the item itself carries the list.
    struct Item : IPoolable<Item> {
        Item* Next = nullptr;
        bool IsReset = false;
        Item* NextInactiveObject() const override { return Next; }
        void SetNextInactiveObject(Item* next) override { Next = next; }
        void ResetStateObject() override { IsReset = true; }
    };
    std::vector<std::unique_ptr<Item>> made;
    // The vector owns the items and the pool gets bare pointers; as each item has its own
    // allocation, the pointers survive the vector's growth.
    PoolManager<Item> pool(2, [&] { return made.emplace_back(std::make_unique<Item>()).get(); });
    Item* first = pool.Pop();
    Item* second = pool.Pop();
    Item* third = pool.Pop();
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(pool.Count(), 3);
    pool.Push(second);
    EXPECT_TRUE(second->IsReset);
    EXPECT_EQ(pool.Pop(), second);
    EXPECT_NE(first, third);
}

}  // namespace
}  // namespace cr
