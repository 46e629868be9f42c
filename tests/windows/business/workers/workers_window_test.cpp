/*
 * Checks the workers window, its row and slot views and the HUD button that opens it, against a
 * quarter where the launderette is the business that takes workers. A test sets up workers, places
 * and a hero through the fixture, then acts through the views' buttons or on the business's assign
 * ability. What it reads back are labels, badges and button states from the scene, so view and
 * business are held against each other. Where the business is changed directly, a frame is usually
 * played before the views are read.
 */
#include "windows/business/workers/workers_window.h"

#include "engine/canvas/canvas_group.h"
#include "engine/input/input.h"
#include "ui/root/ui_root.h"
#include "windows/business/workers/worker_slot_view.h"
#include "windows/business/workers/workers_fixture.h"
#include "windows/business/workers/workers_with_business_data_view.h"
#include "windows/hud/workers/worker_button.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {
namespace {

// The helpers work on a single row found by its path, so they suit a window that lists one
// business. Tests check that with Rows before they press in the row.
class WorkersWindowTest : public WorkersFixture {
protected:
    // The suffix is part of the name the row has once it is made, so a rename of the row object
    // breaks each helper built on this path.
    static constexpr const char* Row = "rows/content/WorkersRow(Clone)";

    // Working, free and in hospital, in that order: "1 1 0" is one worker employed, one free and
    // nobody hurt.
    static std::string Figures() {
        return TextOf<WorkersWindow>("working/amount") + " " + TextOf<WorkersWindow>("free/amount") + " " +
               TextOf<WorkersWindow>("hospital/amount");
    }
    static std::string Count() { return TextOf<WorkersWindow>(std::string(Row) + "/count"); }
    static void PressInRow(std::string_view button) {
        Press<WorkersWindow>(std::string(Row) + "/" + std::string(button));
    }
    // Reads the button's own flag without pressing it, so a test can tell a disabled button from a
    // press that changed nothing.
    static bool IsUsable(std::string_view button) {
        return Shown<WorkersWindow>()
            .GetObject()
            .Find(std::string(Row) + "/" + std::string(button))
            ->GetComponent<Button>()
            ->IsInteractable();
    }
    // Counts the children whether or not they are active, so a hidden row left from an earlier
    // opening would count too.
    static int Rows() {
        return static_cast<int>(Shown<WorkersWindow>().GetObject().Find("rows/content")->Children().size());
    }
    static bool Marked() { return Shows<WorkersWindow>("free/badge"); }
};

TEST_F(WorkersWindowTest, TheButtonsHireAndLetGoOnlyWhatTheBusinessCanTake) {
    // Two free workers for one place: the second hire then fails for want of room, not of workers.
    Spawn();
    Spawn();
    Open<WorkersWindow>();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(TextOf<WorkersWindow>(std::string(Row) + "/name"), "Suds & Sons");
    EXPECT_EQ(Count(), "0/1");
    EXPECT_EQ(Figures(), "0 2 0");
    EXPECT_TRUE(Marked() && IsUsable("addButton") && !IsUsable("removeButton"));

    PressInRow("addButton");
    PressInRow("addButton");
    EXPECT_EQ(Workers(Of("laundromat")).WorkersCount(), 1) << "a full business takes nobody";
    EXPECT_EQ(Count(), "1/1");
    EXPECT_EQ(Figures(), "1 1 0");
    EXPECT_FALSE(Marked() || IsUsable("addButton"));

    // Two places mean level 1 of the workers parameter, as the first place needs no level. The row
    // counts the locked place as well, hence 1/2.
    SetPlaces(2);
    EXPECT_EQ(Count(), "1/2");
    EXPECT_FALSE(IsUsable("addButton")) << "the second place waits for the launderette's hero";
    // The slot is looked up once and read again after the hero is hired, so the row has to update
    // its slots in place and not build new ones.
    const SceneObject* second = Shown<WorkersWindow>().GetObject().Find(std::string(Row) + "/slots")->Children()[1];
    EXPECT_TRUE(second->Find("locked")->IsActiveSelf());
    HireHero("hero_gambler");
    EXPECT_TRUE(IsUsable("addButton"));
    EXPECT_FALSE(second->Find("locked")->IsActiveSelf()) << "the hero at its first level opens it";
    // The deactivator is known by the address of _owner, and the same address has to be passed to
    // take it off again. The add button was usable just before this, so what disables it is the
    // business being off.
    Workers(Of("laundromat")).AddDeactivator(&_owner);
    Play(1);
    EXPECT_FALSE(IsUsable("addButton") || IsUsable("removeButton"));
    PressInRow("addButton");
    PressInRow("removeButton");
    EXPECT_EQ(Workers(Of("laundromat")).WorkersCount(), 1) << "a business that is off takes and lets go of nobody";

    Workers(Of("laundromat")).RemoveDeactivator(&_owner);
    Play(1);
    PressInRow("removeButton");
    EXPECT_EQ(Workers(Of("laundromat")).WorkersCount(), 0);
    EXPECT_EQ(Figures(), "0 2 0");
}

// Closing and reopening must not leave the old row beside the new one, and a single press has to
// take the count from 0 to 1.
TEST_F(WorkersWindowTest, OpenedAgainItShowsOneRowAndOnePressHiresOne) {
    Spawn();
    Spawn();
    SetPlaces(2);
    Open<WorkersWindow>();
    Press<WorkersWindow>("closeButton");
    PlaySeconds(1);
    Open<WorkersWindow>();
    EXPECT_EQ(Rows(), 1);
    PressInRow("addButton");
    EXPECT_EQ(Workers(Of("laundromat")).WorkersCount(), 1);
    EXPECT_EQ(Count(), "1/2");
}

TEST_F(WorkersWindowTest, InTheFirstLocationWorkersInHospitalAreTakenFromTheWorkingFirst) {
    SetPlaces(3);
    std::vector<Handle<Character>> workers;
    for (int i = 0; i < 8; ++i) {
        workers.emplace_back(Spawn());
    }
    // This fills the three places directly. No hero is hired here, so the lock that the row shows
    // on later places does not hold this call back.
    for (int i = 0; i < 3; ++i) {
        Workers(Of("laundromat")).IncreaseWorkersCount();
    }
    Open<WorkersWindow>();
    EXPECT_EQ(Figures(), "3 5 0");
    for (const Handle<Character>& worker : workers) {
        // Only the five free workers are knocked out, yet the window takes them from the working
        // figure first. Three working less five leaves 0, the other two come off the five free,
        // which leaves 3, and the three figures still add up to the eight workers.
        if (!worker->HasAbility<CharacterEmployedAbility>()) {
            Knock(*worker);
        }
    }
    EXPECT_EQ(Figures(), "0 3 5");
}

TEST_F(WorkersWindowTest, DraggingTheCityClosesIt) {
    Open<WorkersWindow>();
    // Over the city, above the window: the screen counts from its bottom.
    Input& input = System<Input>();
    input.QueueTouchDown(0, {270, 800});
    Play(1);
    // The finger goes down the screen in six steps, from 790 to 690, with a frame for each, so the
    // input sees a drag and not one jump.
    for (float y = 790; y > 680; y -= 20) {
        input.QueueTouchMove(0, {270, y});
        Play(1);
    }
    input.QueueTouchUp(0, {270, 680});
    PlaySeconds(1);
    EXPECT_FALSE(Windows().IsOpen<WorkersWindow>());
}

// A row that hides the places waiting for the hero counts against the places it shows, and one that shows them locked
// against all of them.
class WorkersRowTest : public WorkersFixture {
protected:
    // The test template reuses the real row and turns off one setting, so the two rows compared
    // differ in nothing else.
    WorkersRowTest()
        : WorkersFixture({{"templates/test/row_without_locks.jsonc",
                           R"({ "use": "ui/windows/business/workers/row",
                                "WorkersWithBusinessDataView": { "IsViewForHero": false } })"}}) {}

    // Each call makes a further row under the UI root and initializes it by hand, as no window
    // does it here. The frame lets the count settle before it is read.
    std::string CountOf(const char* templateName) {
        auto& row = Instantiate(*GameContent().Template(templateName).GetComponent<WorkersWithBusinessDataView>(),
                                &Service<IUIManager>().Root()->GetTransform());
        row.Initialize(Of("laundromat"), _group);
        Play(1);
        return row.GetObject().Find("count")->GetComponent<Label>()->PlainText();
    }

    // Passed to each row when it is initialized, and disposed by the test itself once the last
    // count is read.
    CompositeDisposable _group;
};

TEST_F(WorkersRowTest, TheCountLeavesOutHiddenPlaces) {
    Spawn();
    SetPlaces(2);
    Workers(Of("laundromat")).IncreaseWorkersCount();
    Play(1);
    EXPECT_EQ(CountOf("ui/windows/business/workers/row"), "1/2");
    EXPECT_EQ(CountOf("test/row_without_locks"), "1/1") << "the second place waits for the hero and is hidden";
    HireHero("hero_gambler");
    EXPECT_EQ(CountOf("test/row_without_locks"), "1/2");
    _group.Dispose();
}

// A slot of the workers panel on its own.
class WorkerSlotViewTest : public WorkersFixture {
protected:
    void SetUp() override {
        WorkersFixture::SetUp();
        _slot = Instantiate(*GameContent().Template("ui/windows/business/workers/slot").GetComponent<WorkerSlotView>(),
                            &Service<IUIManager>().Root()->GetTransform());
        Play(1);
    }
    // The hint fades, so its opacity is what tells: 0 is hidden and 1 fully shown.
    float HintAlpha() const { return _slot->GetObject().Find("hint")->GetComponent<CanvasGroup>()->Alpha(); }
    bool MarksRecovery() const { return _slot->GetObject().Find("worker/wounded")->IsActiveSelf(); }
    // Raises the click event itself. No time passes in it, so the tests decide exactly how long
    // after a press they look.
    void PressLock() const { _slot->GetComponent<Button>()->Clicked.Invoke(); }

    Handle<WorkerSlotView> _slot;
};

TEST_F(WorkerSlotViewTest, TheHintOfALockedPlaceShowsForASecondAndAgainOnTheNextPress) {
    _slot->LockState(3);
    EXPECT_EQ(_slot->GetObject().Find("locked/level")->GetComponent<Label>()->PlainText(), "3");
    EXPECT_EQ(_slot->GetObject().Find("hint/text")->GetComponent<Label>()->PlainText(), "Hero lv. 3");
    EXPECT_EQ(HintAlpha(), 0);
    // The hint is fully in by 0.35 s and gone again by 1.75 s. The second round shows that the
    // first leaves nothing behind that stops it.
    for (int press = 0; press < 2; ++press) {
        PressLock();
        PlaySeconds(0.35);
        EXPECT_EQ(HintAlpha(), 1) << press;
        PlaySeconds(1.4);
        EXPECT_EQ(HintAlpha(), 0) << press;
    }

    // A second press while it fades in fades it out at once.
    PressLock();
    PlaySeconds(0.15);
    PressLock();
    // This is 0.5 s after the first press, when a hint left alone would be fully shown, so a zero
    // here comes from the second press.
    PlaySeconds(0.35);
    EXPECT_EQ(HintAlpha(), 0);
    EXPECT_FALSE(_slot->IsHintShown());
}

TEST_F(WorkerSlotViewTest, ASlotMarksOnlyTheWorkerItShowsNow) {
    Character& first = Spawn();
    Character& second = Spawn();
    _slot->ActiveState();
    _slot->SetCharacter(&first);
    // The second worker replaces the first, and the slot has to stop listening to the one it
    // showed before. No frame is played between a knock and its check, so the mark must change at
    // once.
    _slot->SetCharacter(&second);
    Knock(first);
    EXPECT_FALSE(MarksRecovery()) << "the worker who was here before";
    Knock(second);
    EXPECT_TRUE(MarksRecovery());
    second.GetAbility<RecoveryHealthAbility>()->ChangeState(false);
    EXPECT_FALSE(MarksRecovery());
}

// The HUD's workers button.
class WorkerButtonTest : public WorkersFixture {
protected:
    void SetUp() override {
        WorkersFixture::SetUp();
        // The button is the one in the HUD that the base SetUp has brought up, not a copy made for
        // the test.
        _button = Scenes().FindComponent<WorkerButton>();
        ASSERT_NE(_button.Get(), nullptr);
    }
    bool Marked() const { return _button->GetObject().Find("badge")->IsActiveSelf(); }

    Handle<WorkerButton> _button;
};

// The mark needs a free worker and an open place in a business that is on. The steps take away one
// of these at a time and give it back.
TEST_F(WorkerButtonTest, TheMarkShowsWhileAFreeWorkerCouldTakeAPlace) {
    EXPECT_FALSE(Marked()) << "no free worker";
    Spawn();
    EXPECT_TRUE(Marked());
    Workers(Of("laundromat")).IncreaseWorkersCount();
    Play(1);
    EXPECT_FALSE(Marked()) << "nobody free";
    Spawn();
    Play(1);
    EXPECT_FALSE(Marked()) << "every business full";
    // No hero is hired in this test, so a place that still waits for one is enough for the mark.
    SetPlaces(2);
    EXPECT_TRUE(Marked());
    Workers(Of("laundromat")).AddDeactivator(&_owner);
    Play(1);
    EXPECT_FALSE(Marked()) << "the only room is in a business that is off";

    Workers(Of("laundromat")).RemoveDeactivator(&_owner);
    _button->OnClick();
    PlaySeconds(0.5);
    EXPECT_TRUE(Windows().IsOpen<WorkersWindow>());
}

}  // namespace
}  // namespace cr
