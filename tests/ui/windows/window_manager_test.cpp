/*
 * Exercises the window manager with small window classes: opening, closing, refreshing, pooling,
 * opening under a base type, and queues. The windows count calls to their own hooks, while
 * TakeEvents and TakeErrors hand out what has been reported since they were last called, so a bare
 * call to one sets a new starting point. How a window behaves is set in its template, so the list
 * in SetUp is the key to what each test expects. Opens and closes without an animation are
 * finished when the call returns; the others need Wait.
 */
#include "engine/canvas/canvas_group.h"
#include "ui/windows/payload_window.h"
#include "window_test_fixture.h"

namespace cr {
namespace {

// Counts what is done to it.
class NoteWindow : public Window, public IDefaultWindow {
    REFLECTED(NoteWindow, Window)

public:
    void Initialize() override { ++Initialized; }

    int Initialized = 0;
    int Disposed = 0;
    int Completed = 0;

protected:
    void OnDispose() override { ++Disposed; }
    // Rises only when an opening runs to its end, so it tells a full opening from one cut short.
    void OnOpenAnimationComplete() override { ++Completed; }
};
DESCRIBE(NoteWindow) {}

// This and the next two classes add nothing to NoteWindow; a type of their own lets each have its
// own template and be open separately.
class FadingWindow : public NoteWindow {
    REFLECTED(FadingWindow, NoteWindow)
};
DESCRIBE(FadingWindow) {}

class PooledWindow : public NoteWindow {
    REFLECTED(PooledWindow, NoteWindow)
};
DESCRIBE(PooledWindow) {}

class StuckWindow : public NoteWindow {
    REFLECTED(StuckWindow, NoteWindow)
};
DESCRIBE(StuckWindow) {}

// Keeps each payload's text in order, so a refresh of an open window shows as a further entry and
// not as a new object.
class LetterWindow : public PayloadWindow<LetterWindow> {
    REFLECTED(LetterWindow, PayloadWindow<LetterWindow>)

public:
    struct Payload {
        std::string Text;
    };
    void Initialize(const Payload& payload) { Texts.push_back(payload.Text); }

    std::vector<std::string> Texts;
    int Disposed = 0;

protected:
    void OnDispose() override { ++Disposed; }
};
DESCRIBE(LetterWindow) {}

// Opened from templates of its own class and of a class derived from it.
class PackWindow : public PayloadWindow<PackWindow> {
    REFLECTED(PackWindow, PayloadWindow<PackWindow>)

public:
    struct Payload {
        int Price = 0;
    };
    void Initialize(const Payload& payload) { Price = payload.Price; }

    int Price = 0;
};
DESCRIBE(PackWindow) {}

class SalePackWindow : public PackWindow {
    REFLECTED(SalePackWindow, PackWindow)
};
DESCRIBE(SalePackWindow) {}

// A window of this class with these settings, a panel and a close button.
std::pair<std::string, std::string> Template(std::string path, std::string_view type, std::string_view settings = "") {
    // The settings are pasted in right after the CloseButtons array, so a text that isn't empty
    // has to begin with a comma.
    return {std::move(path), Format(R"({ "{0}": { "CloseButtons": ["closeButton"] {1} }, "CanvasGroup": {},
        "children": [ { "name": "panel", "RectTransform": {}, "children": [ { "name": "closeButton", "Button": {} } ] } ] })",
                                    type, settings)};
}

// Gives a window an alpha fade. Templates without it open and close within the call.
constexpr std::string_view Fades = R"(, "WindowRectTransform": "panel",
    "BaseAnimationBehaviourPopup": "AlphaAnimationBehaviourPopup")";

class WindowManagerTest : public WindowTest {
protected:
    void SetUp() override {
        // The first list holds the windows that can be opened by type alone. Those in the second
        // have to be handed to Open as a template, so asking for SalePackWindow by type fails.
        // Only pooled, sale and gift allow pooling; stuck refuses an ordinary close, and stuck and
        // letter leave other windows open when they open.
        Start({Template("windows/note", "NoteWindow"), Template("windows/fading", "FadingWindow", Fades),
               Template("windows/pooled", "PooledWindow", std::string(Fades) + R"(, "CanPool": true)"),
               Template("windows/stuck", "StuckWindow", R"(, "CanClose": false, "CloseOthersOnOpen": false)"),
               Template("windows/letter", "LetterWindow", R"(, "CloseOthersOnOpen": false)"),
               Template("windows/offer", "PackWindow")},
              {Template("offers/sale", "SalePackWindow", R"(, "CanPool": true)"),
               Template("offers/gift", "PackWindow", R"(, "CanPool": true)")});
    }

    template <class T>
    static T* Opened(const Task<T*>& task) {
        // For openings that must be complete by now: those without an animation, or those that
        // have been given time with Wait.
        EXPECT_TRUE(task.IsFinished());
        return task.Result();
    }
};

TEST_F(WindowManagerTest, AWindowOpensAndClosesWithinTheCallWhenItHasNoAnimation) {
    NoteWindow* note = Opened(Manager().Open<NoteWindow>());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Initialized, 1);
    EXPECT_TRUE(note->IsCreated());
    EXPECT_EQ(Manager().TryGetWindow<NoteWindow>(), note);
    // A window is found only under the type it was opened as, so asking for the base class gives
    // null.
    EXPECT_EQ(Manager().TryGetWindow<Window>(), nullptr);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-open NoteWindow", "opened NoteWindow"}));

    int closedActions = 0;
    note->ClosedAction().AddListener(&_owner, [&] { ++closedActions; });
    // The second press comes before the window's object is gone. It must not close the window
    // again, so the events and OnDispose come once, yet each press raises ClosedAction, which
    // makes 2.
    Press(*note);
    Press(*note);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close NoteWindow", "closed NoteWindow"}));
    EXPECT_EQ(closedActions, 2);
    EXPECT_EQ(note->Disposed, 1);
    EXPECT_FALSE(Manager().IsOpenAny());
    // The handle turns null once the object is destroyed, which a frame has to pass for.
    const Handle<NoteWindow> gone = note;
    Step();
    EXPECT_EQ(gone.Get(), nullptr);
}

TEST_F(WindowManagerTest, AWindowIsOpenDuringItsOpenAnimationAndGoneDuringItsClose) {
    const Task<FadingWindow*> opening = Manager().Open<FadingWindow>();
    FadingWindow& window = *Manager().TryGetWindow<FadingWindow>();
    EXPECT_TRUE(Manager().IsOpen<FadingWindow>());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-open FadingWindow"}));
    Wait(0.5);
    EXPECT_TRUE(opening.IsRunning());

    // A close during the open cuts it short: the open ends without its last hook, and the buttons stay unusable.
    const Task<> closing = Manager().Close<FadingWindow>();
    // The type is free as soon as the close begins, although the object goes on fading and
    // `window` can still be read.
    EXPECT_FALSE(Manager().IsOpen<FadingWindow>());
    EXPECT_EQ(Manager().TryGetWindow<FadingWindow>(), nullptr);
    Step();
    EXPECT_TRUE(opening.IsFinished());
    EXPECT_EQ(window.Completed, 0);
    EXPECT_FALSE(window.GetComponent<CanvasGroup>()->Interactable);
    // The order is start-close and then opened: the interrupted opening still ends and reports
    // itself, after the close that cut it short has begun.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close FadingWindow", "opened FadingWindow"}));
    Wait(0.5);
    EXPECT_TRUE(closing.IsFinished());
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"closed FadingWindow"}));
}

TEST_F(WindowManagerTest, OpeningAnOpenTypeAgainReplacesItsWindowWhileTheOldOneCloses) {
    FadingWindow* first = nullptr;
    Manager().Open<FadingWindow>();
    first = Manager().TryGetWindow<FadingWindow>();
    Wait(1);
    TakeEvents();

    const Task<FadingWindow*> second = Manager().Open<FadingWindow>();
    FadingWindow* replacement = Manager().TryGetWindow<FadingWindow>();
    EXPECT_NE(replacement, first);
    // The old window starts to close before its replacement starts to open, and then both exist
    // side by side.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close FadingWindow", "start-open FadingWindow"}));
    // In 0.6 s the old window fades out but the new one isn't fully in, so the close is the only
    // event. A further 0.5 s makes 1.1 s and completes the opening.
    Wait(0.6);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"closed FadingWindow"}));
    EXPECT_EQ(WindowsUnder("windows"), (std::vector<Window*>{replacement}));
    Wait(0.5);
    EXPECT_EQ(Opened(second), replacement);
    EXPECT_EQ(replacement->Completed, 1);
}

TEST_F(WindowManagerTest, AnOpenOfAnOpenTypeIsRefusedRefreshedOrFailsAndLeavesNoSecondObject) {
    // This window can't be closed and so can't be replaced: the second open logs an error, gives
    // null and leaves the first as it was.
    NoteWindow* stuck = Opened(Manager().Open<StuckWindow>());
    EXPECT_EQ(Opened(Manager().Open<StuckWindow>()), nullptr);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Windows StuckWindow already opened"}));

    LetterWindow* letter = Opened(Manager().Open<LetterWindow>({"first"}));
    // An open payload window is refreshed and not replaced: the same object is disposed once and
    // then initialized with the new payload.
    EXPECT_EQ(Opened(Manager().Open<LetterWindow>({"second"})), letter);
    EXPECT_EQ(letter->Texts, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(letter->Disposed, 1);
    // Opening by a type value doesn't refresh an open window but fails, and the listing a frame
    // later shows that the failure left no third object behind.
    EXPECT_THROW(Manager().Open(LetterWindow::StaticType(), LetterWindow::Payload{"third"}).Result(), std::exception);
    Step();
    EXPECT_EQ(WindowsUnder("windows"), (std::vector<Window*>{stuck, letter}));

    // A close button of the refreshed window still closes it, once.
    Press(*letter);
    EXPECT_FALSE(Manager().IsOpen<LetterWindow>());
    EXPECT_EQ(std::ranges::count(TakeEvents(), "closed LetterWindow"), 1);
}

TEST_F(WindowManagerTest, AFeatureThatRefreshesAWindowInPlaceKeepsItsCloseButtonsWorking) {
    LetterWindow* letter = Opened(Manager().Open<LetterWindow>({"first"}));
    for (const char* text : {"second", "third"}) {
        // This is a refresh done by hand, without the manager: end the previous use, take the new
        // text, play the opening. After two such rounds one press must still give exactly one
        // close.
        letter->Dispose();
        letter->Initialize({text});
        letter->PlayOpen();
    }
    TakeEvents();
    Press(*letter);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close LetterWindow", "closed LetterWindow"}));
}

TEST_F(WindowManagerTest, WrongRequestsAreLoggedOrFailWithTheirMessages) {
    // A type that isn't a window is logged by both calls, which return null and false and don't
    // throw.
    EXPECT_EQ(Opened(Manager().Open(Component::StaticType())), nullptr);
    EXPECT_FALSE(Manager().IsOpen(Component::StaticType()));
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Component is not a window", "Component is not a window"}));

    // Result throws what made the open fail, so this turns a failed task into its message. A task
    // that succeeds gives "no failure", which then fails the comparison.
    const auto failure = [](const auto& task) {
        try {
            task.Result();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    // A payload window can't be opened without a payload, and a default window can't be opened
    // with one. These requests fail before anything is registered, so no window counts as open
    // afterwards.
    EXPECT_EQ(failure(Manager().Open(LetterWindow::StaticType())), "Window LetterWindow don`t IDefaultWindow");
    EXPECT_EQ(failure(Manager().Open(NoteWindow::StaticType(), 1)), "Window NoteWindow don`t TWindow");
    EXPECT_EQ(failure(Manager().Open(SalePackWindow::StaticType())), "The catalogue has no template of SalePackWindow");
    EXPECT_FALSE(Manager().IsOpenAny());

    // A payload of the wrong kind fails in the window, which stays registered until its type is closed.
    EXPECT_EQ(failure(Manager().Open(LetterWindow::StaticType(), 1)),
              "Cannot cast payload of type int to LetterWindow::Payload.");
    EXPECT_TRUE(Manager().IsOpen<LetterWindow>());
    Manager().Close<LetterWindow>();
    Step();
    EXPECT_EQ(WindowsUnder("windows"), std::vector<Window*>{});
}

TEST_F(WindowManagerTest, AWindowThatCannotCloseClosesOnlyImmediately) {
    StuckWindow* stuck = Opened(Manager().Open<StuckWindow>());
    Manager().Open<NoteWindow>();
    TakeEvents();
    // CloseAll must not wait for a window that refuses to close, or its task would never finish.
    // The press and the plain Close that follow raise no events either.
    EXPECT_TRUE(Manager().CloseAll().IsFinished());
    Press(*stuck);
    Manager().Close<StuckWindow>();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close NoteWindow", "closed NoteWindow"}));
    EXPECT_TRUE(Manager().IsOpen<StuckWindow>());

    // The immediate close overrides CanClose false and reports the same two events as an ordinary
    // one.
    Manager().CloseImmediate<StuckWindow>();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close StuckWindow", "closed StuckWindow"}));
    EXPECT_TRUE(Manager().CloseAll().IsFinished());
    Step();
    EXPECT_EQ(WindowsUnder("windows"), std::vector<Window*>{});
}

TEST_F(WindowManagerTest, APooledWindowIsParkedAndTakenAgainWhilePoolingIsOn) {
    Manager().Open<PooledWindow>();
    PooledWindow* pooled = Manager().TryGetWindow<PooledWindow>();
    Wait(1);
    Press(*pooled);
    Wait(0.5);
    // A parked window is switched off but not destroyed, so `pooled` can be compared with later
    // windows.
    EXPECT_FALSE(pooled->GetObject().IsActiveSelf());
    Manager().Open<NoteWindow>();

    Manager().Open<PooledWindow>();
    EXPECT_EQ(Manager().TryGetWindow<PooledWindow>(), pooled);
    EXPECT_TRUE(pooled->GetObject().IsActiveSelf());
    Wait(1);
    // One object is left: the second opening took the parked window and closed the note that was
    // open in between.
    EXPECT_EQ(WindowsUnder("windows"), (std::vector<Window*>{pooled}));
    Press(*pooled);
    Wait(0.5);
    EXPECT_FALSE(Manager().IsOpenAny());

    // Switched off, pooling makes new objects that are destroyed on close; the parked one waits.
    Manager().ChangeGeneralCanPool(false);
    Manager().Open<PooledWindow>();
    PooledWindow* fresh = Manager().TryGetWindow<PooledWindow>();
    // The parked window must not be handed out while pooling is off, although it is free.
    EXPECT_NE(fresh, pooled);
    Manager().CloseImmediate<PooledWindow>();
    Step();
    EXPECT_EQ(WindowsUnder("windows"), (std::vector<Window*>{pooled}));
    Manager().ChangeGeneralCanPool(true);
    Manager().Open<PooledWindow>();
    EXPECT_EQ(Manager().TryGetWindow<PooledWindow>(), pooled);
}

TEST_F(WindowManagerTest, APooledWindowOpenedAgainWhileItClosesStaysOn) {
    Manager().Open<PooledWindow>();
    PooledWindow* pooled = Manager().TryGetWindow<PooledWindow>();
    Wait(1);
    TakeEvents();
    Press(*pooled);
    // 0.2 s is still inside the closing fade, so the window is asked for again before it has been
    // parked.
    Wait(0.2);
    Manager().Open<PooledWindow>();
    Wait(1.5);
    // The old close still reports itself after the new opening has begun. By then the object is in
    // use again, so the end of that close must not switch it off.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start-close PooledWindow", "start-open PooledWindow",
                                                      "closed PooledWindow", "opened PooledWindow"}));
    EXPECT_EQ(Manager().TryGetWindow<PooledWindow>(), pooled);
    EXPECT_TRUE(pooled->GetObject().IsActiveInHierarchy());
    Press(*pooled);
    EXPECT_FALSE(Manager().IsOpenAny());
}

TEST_F(WindowManagerTest, AWindowOpenedUnderABaseTypeClosesItselfAndIsPooledByItsTemplate) {
    // Asking for the base class finds the SalePackWindow component too, which lets both templates
    // go through Open<PackWindow>.
    const auto& sale = *GameContent().Template("offers/sale").GetComponent<PackWindow>();
    const auto& gift = *GameContent().Template("offers/gift").GetComponent<PackWindow>();
    const UILayerConfig* popups = &GameContent().Get<UILayerConfig>("fixture_popups");

    PackWindow* offer = Opened(Manager().Open<PackWindow>(sale, {5}, popups));
    ASSERT_TRUE(offer->Is<SalePackWindow>());
    EXPECT_EQ(offer->Price, 5);
    EXPECT_EQ(WindowsUnder("popups"), (std::vector<Window*>{offer}));
    Press(*offer);
    // The window has to close the type it was opened under; going by its own class,
    // SalePackWindow, would leave PackWindow registered as open.
    EXPECT_FALSE(Manager().IsOpen<PackWindow>());

    PackWindow* other = Opened(Manager().Open<PackWindow>(gift, {7}));
    EXPECT_FALSE(other->Is<SalePackWindow>());
    EXPECT_EQ(WindowsUnder("windows"), (std::vector<Window*>{other}));
    // The two templates share one registered type but not their pooled objects: the gift made a
    // new window while the sale's lay parked, and the sale now gets its first object back with the
    // new price. Only one PackWindow can be open, so the gift's window is closed and parked.
    EXPECT_EQ(Opened(Manager().Open<PackWindow>(sale, {9}, popups)), offer);
    EXPECT_EQ(offer->Price, 9);
    EXPECT_FALSE(other->GetObject().IsActiveSelf());
}

TEST_F(WindowManagerTest, QueuedWindowsOpenOneAfterAnother) {
    Manager().AddQueue<NoteWindow>();
    Manager().AddQueue<LetterWindow>({"queued"});
    Manager().AddQueue<NoteWindow>();
    // The head of an idle queue opens within the call. The rest wait for it to close, however many
    // frames pass, and the same type may be queued twice.
    EXPECT_TRUE(Manager().IsOpen<NoteWindow>());
    EXPECT_FALSE(Manager().IsOpen<LetterWindow>());
    Step();
    EXPECT_FALSE(Manager().IsOpen<LetterWindow>());

    Manager().Close<NoteWindow>();
    // No frame is stepped after the close, so the next window must open before Close returns.
    LetterWindow* letter = Manager().TryGetWindow<LetterWindow>();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->Texts, (std::vector<std::string>{"queued"}));

    // A close of the head's type by other means moves the queue on too.
    Manager().Open<LetterWindow>({"direct"});
    // The direct open refreshed the queued letter, so it no longer shows the queue's payload. The
    // queue goes by the type alone and still moves on to the second note.
    Manager().CloseImmediate<LetterWindow>();
    EXPECT_TRUE(Manager().IsOpen<NoteWindow>());
    Manager().Close<NoteWindow>();

    // With a time, an idle queue opens the window once that much game time has passed.
    const Task<> queued = Manager().AddQueue<LetterWindow>({"later"}, 0.5f);
    EXPECT_FALSE(Manager().IsOpen<LetterWindow>());
    // The task of a timed entry finishes only after the delay, when the window is open as well.
    Wait(0.5);
    EXPECT_TRUE(queued.IsFinished());
    EXPECT_EQ(Manager().TryGetWindow<LetterWindow>()->Texts, (std::vector<std::string>{"later"}));
}

TEST_F(WindowManagerTest, AQueueGoesOnPastAFailedHeadAndAfterARestart) {
    // The int payload makes the head fail while it opens. The error is logged and the queue moves
    // on, or the note behind it would wait for a close that never comes.
    Manager().AddQueue(LetterWindow::StaticType(), 1, 0);
    Manager().AddQueue<NoteWindow>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot cast payload of type int")));
    EXPECT_TRUE(Manager().IsOpen<NoteWindow>());

    Manager().AddQueue<FadingWindow>();
    Manager().Initialize();
    MakeRoot();
    // Had Initialize kept the old queue, the note would still be its head and this entry would
    // have to wait behind it.
    Manager().AddQueue<FadingWindow>();
    EXPECT_TRUE(Manager().IsOpen<FadingWindow>());
    Step();
    EXPECT_EQ(WindowsUnder("windows").size(), 1);
}

}  // namespace
}  // namespace cr
