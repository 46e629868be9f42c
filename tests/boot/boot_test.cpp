/*
 * Boots the whole game on a small set of in-memory content and plays it frame by frame through
 * consent, location start, moves between locations, restarts and kills. The host outlives each
 * game, so saves, preferences and the analytics journal carry over from one start to the next.
 * Tests trigger an action, step until the scene manager reports a finished load, then look at the
 * services, the scene and the journal.
 */
#include "app/audio/audio_config.h"
#include "app/audio/audio_track.h"
#include "app/configs/i_config_provider.h"
#include "app/consent/consent_popup.h"
#include "app/saves/i_progress_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "boot/game.h"
#include "economy/location/location_config.h"
#include "economy/location/location_manager.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/controls/button.h"
#include "engine/host/files.h"
#include "support/engine_test.h"
#include "ui/elements/ui_element.h"
#include "ui/loading/curtain.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {
namespace {

// In the unnamed namespace, and so a different type from the Ledger asset in cr that the container
// tests declare.
struct Ledger {
    RECORD(Ledger)

    int Entries = 0;
};

DESCRIBE(Ledger) {
    FIELD(Entries);
}

// Keeps a location's ledger up to date every frame, as a business does while its build runs.
class TestLedgerKeeper : public Component {
    REFLECTED(TestLedgerKeeper, Component)

    void OnFirstFrame() override { _ledger = Service<IProgressManager>().Get<Ledger>(Key); }
    void OnFrame() override {
        // The change is made in the shared record itself, and Save then names it by key. This runs
        // in the frames around a move to another location too, just when keys under "Location/"
        // are being cleared.
        ++_ledger->Entries;
        Service<IProgressManager>().Save(Key);
    }

    // Shared ownership keeps the record valid for this component even if the store lets go of its
    // key.
    std::shared_ptr<Ledger> _ledger;
    static constexpr const char* Key = "Location/Ledger";
};
DESCRIBE(TestLedgerKeeper) {}

// The whole game on a small city of three locations, the first two of which share a scene.
class BootTest : public EngineTest {
protected:
    void SetUp() override {
        // The fixture already made an engine, and the Game brings its own, so the first one has to
        // go before Start.
        _engine.reset();
        Start();
    }

    void Start() {
        _game.reset();
        GameSetup setup;
        // Builds a scene with the unit that names its location config, a sign for the tests to
        // rename, and an object that saves on every frame.
        const auto scene = [](const std::string& location) {
            return R"({ "children": [ { "name": "Location", "LocationUnit": { "Config": ")" + location +
                   R"(" } }, { "name": "sign" }, { "name": "ledger", "TestLedgerKeeper": {} } ] })";
        };
        // The starting cash grows with the index: 100, 200 and 300. The tests use these sums to
        // tell which location's resources were granted.
        const auto location = [](const std::string& id, int index, const std::string& scene) {
            return R"({ "$type": "LocationConfig", "Id": ")" + id + R"(", "Index": )" + std::to_string(index) +
                   R"(, "SceneConfig": { "$type": "SceneConfig", "MainScene": ")" + scene + R"(", "ActiveScene": ")" +
                   scene + R"(" }, "UIRootPrefab": "@ui/root/ui_root", "StartResources": { "$type": "StartResources",
                   "StartValues": [ { "CurrencyConfig": "cash", "Value": )" +
                   std::to_string(100 * (index + 1)) + " } ] } }";
        };
        // The back_streets location uses the old_quarter scene, whose unit names the old_quarter
        // config. The current location therefore has to follow the list and the saved index, not
        // the scene.
        setup.Files = {{"scenes/old_quarter.jsonc", scene("configs/locations/old_quarter")},
                       {"scenes/docks.jsonc", scene("configs/locations/docks")},
                       {"configs/locations/old_quarter.jsonc", location("OldQuarter", 0, "old_quarter")},
                       {"configs/locations/back_streets.jsonc", location("BackStreets", 1, "old_quarter")},
                       {"configs/locations/docks.jsonc", location("Docks", 2, "docks")},
                       {"configs/locations/list.jsonc",
                        R"({ "$type": "LocationList", "LocationConfigs": ["old_quarter", "back_streets", "docks"] })"}};
        _game.emplace(_host, setup);
        // The services belong to the new game, so the listener is added again on each start. The
        // counter is not reset, which is why PlayLocationStart compares it with an earlier value.
        Service<ISceneManager>().OnFinishLoadChanged.AddListener(&Service<ISceneManager>(),
                                                                 [this] { ++_locationsStarted; });
    }
    // The game as a killed process leaves it.
    void Kill() { _game.reset(); }
    // Quits before the game is replaced, unlike Kill, so that pending changes get saved. The test
    // with index 7 relies on this: it edits a record and does not call Save.
    void Restart() {
        _game->GetEngine().Quit();
        Start();
    }

    void Play(double seconds) {
        // Counts 60 frames to the second, so Play(0.5) makes 30 steps.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            _game->GetEngine().Step();
        }
    }
    // Plays until a location has started, or fails after a minute.
    void PlayLocationStart() {
        // Notes the count on entry, so a start that finished before this call does not satisfy the
        // wait. Call it straight after the action that leads to a start.
        const int started = _locationsStarted;
        for (int frame = 0; frame < 3600 && _locationsStarted == started; ++frame) {
            _game->GetEngine().Step();
        }
        // A failed ASSERT leaves just this helper, and the calling test goes on to its next line.
        ASSERT_GT(_locationsStarted, started) << "No location started";
    }
    static void Accept() {
        ConsentPopup* popup = Scenes().FindComponent<ConsentPopup>();
        ASSERT_NE(popup, nullptr);
        popup->GetObject().Find("acceptButton")->GetComponent<Button>()->Clicked.Invoke();
    }

    static LocationManager& Locations() { return Service<LocationManager>(); }
    static double Cash() { return Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("cash")); }
    static IProgressManager& Store() { return Service<IProgressManager>(); }
    static bool IsCurtainDown() { return Scenes().FindComponent<Curtain>()->GetComponent<UIElement>()->IsActive(); }
    static bool IsLoadingScreenUp() { return Scenes().FindObject("LoadingScreen") != nullptr; }
    // Gives an empty text while the journal file does not exist, so counting in it yields 0.
    std::string Journal() const { return ReadFile(_host.DataFolder() / "analytics.jsonl").value_or(""); }
    static int Count(const std::string& text, const std::string& piece) {
        int count = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // occurs twice in "aaa".
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
            ++count;
        }
        return count;
    }

    std::optional<Game> _game;
    int _locationsStarted = 0;
    std::vector<std::string> _infos;
    // Declared after _infos because its callback appends there: members are built in this order
    // and destroyed in reverse, so the listener goes first.
    LogListener _infoLog{[this](const LogEntry& entry) { _infos.push_back(entry.Message); },
                         LogListener::Printing::Muted};
};

TEST_F(BootTest, AFirstStartAsksForConsentFirstAndARestartGoesStraightToTheHud) {
    Play(5);
    // Five seconds without an answer leave no location save, which shows that the start waits for
    // consent.
    EXPECT_FALSE(Store().HasKey("Location"));
    Accept();
    PlayLocationStart();
    EXPECT_EQ(_host.Preferences().GetInt("cons"), 1);
    EXPECT_EQ(Service<IUIManager>().Root()->Hud->GetObject().Name(), "Hud");
    EXPECT_FALSE(IsCurtainDown());
    EXPECT_EQ(Scenes().ActiveScene(), "old_quarter");
    EXPECT_EQ(Count(Journal(), "level_start"), 1);
    Play(1);
    EXPECT_GT(Locations().LevelTime(), 0.9f);

    // Emptied here so that the consent messages checked below must come from the second start.
    _infos.clear();
    Restart();
    PlayLocationStart();
    EXPECT_EQ(Scenes().FindComponent<ConsentPopup>(), nullptr);
    EXPECT_THAT(_infos, testing::Contains("[User Consent Manager] Found GDPR consent, skip the step."));
    EXPECT_THAT(_infos, testing::Contains("[User Consent Manager] Consent flow finished!"));
    // Resuming the same location is not a new level start, so the count stays at 1.
    EXPECT_EQ(Count(Journal(), "level_start"), 1);
    EXPECT_EQ(Locations().CurrentLocationIndex(), 0);
}

TEST_F(BootTest, TheNextLocationStartsFreshInTheSameSceneAndAfterTheLastComesTheFirst) {
    Accept();
    PlayLocationStart();
    // Marks this instance of the scene. The next location uses the same scene, so finding "sign"
    // again and no "painted sign" proves it was loaded anew.
    Scenes().FindObject("sign")->SetName("painted sign");
    const Handle<UIRoot> firstRoot = Service<IUIManager>().Root();
    // One record lies under "Location/" and one outside it: the first must go with the location,
    // the second must stay.
    Store().Get<Ledger>("Location/Workers")->Entries = 3;
    Store().Get<Ledger>("Ledger")->Entries = 5;

    Locations().CompleteCurrentLocation();
    // Completing a location does not move on by itself; the index changes with StartNextLocation.
    EXPECT_EQ(Locations().CurrentLocationIndex(), 0);
    Locations().StartNextLocation();
    EXPECT_TRUE(IsLoadingScreenUp());
    EXPECT_TRUE(Locations().IsNewLocation());
    // The old location's keys are gone as soon as the move is requested, before the next one has
    // loaded.
    EXPECT_FALSE(Store().HasKey("Location/Workers"));
    EXPECT_EQ(Store().TryGet<Ledger>("Ledger")->Entries, 5);
    PlayLocationStart();
    EXPECT_EQ(Locations().CurrentLocation().AssetName(), "back_streets");
    EXPECT_EQ(Scenes().FindObject("painted sign"), nullptr);
    EXPECT_NE(Scenes().FindObject("sign"), nullptr);
    // The handle reads as null once the object it refers to has been destroyed.
    EXPECT_EQ(firstRoot, nullptr);
    EXPECT_NE(Service<IUIManager>().Root(), nullptr);
    EXPECT_FALSE(IsCurtainDown());
    EXPECT_FALSE(IsLoadingScreenUp());

    Locations().StartNextLocation();
    PlayLocationStart();
    EXPECT_EQ(Scenes().ActiveScene(), "docks");
    Locations().StartNextLocation();
    PlayLocationStart();
    EXPECT_EQ(Locations().CurrentLocationIndex(), 0);
    const std::string journal = Journal();
    // Level numbers are the index plus one. Level 1 also started at the beginning of the journal,
    // so rfind is needed to compare with its latest start.
    EXPECT_LT(journal.rfind(R"("level_finish","parameters":{"level_number":3)"),
              journal.rfind(R"("level_start","parameters":{"level_number":1)"));
    // Three moves give three finishes, although CompleteCurrentLocation was called for the first
    // alone: moving on reports a finish that is still due and does not repeat one already
    // reported.
    EXPECT_EQ(Count(journal, "level_finish"), 3);
}

TEST_F(BootTest, AMoveThatIsCutShortIsMadeGoodAtTheNextStartWithMusic) {
    Accept();
    PlayLocationStart();
    EXPECT_EQ(Cash(), 100);
    Service<IWalletManager>().IncreaseCurrency(&GameContent().Get<CurrencyConfig>("cash"), 50, false, false);
    Locations().StartNextLocation();
    // Half a second leaves the move under way when the game is dropped without quitting.
    Play(0.5);
    Kill();

    Start();
    PlayLocationStart();
    EXPECT_EQ(Locations().CurrentLocationIndex(), 1);
    EXPECT_TRUE(Locations().IsNewLocation());
    // The second location's own 100 * (1 + 1); the 150 held before the move is not carried over.
    EXPECT_EQ(Cash(), 200);
    const std::string music(GetConfig<AudioConfig>().MusicTrack->AssetName());
    EXPECT_TRUE(Scenes().FindObject(music + " Source")->GetComponent<AudioSource>()->IsPlaying());

    Service<IWalletManager>().IncreaseCurrency(&GameContent().Get<CurrencyConfig>("cash"), 50, false, false);
    Restart();
    PlayLocationStart();
    EXPECT_FALSE(Locations().IsNewLocation());
    // The location is no longer new, so its starting 200 is not granted again and the added 50
    // remains.
    EXPECT_EQ(Cash(), 250);
}

TEST_F(BootTest, ASavedLocationOutsideTheListIsTakenAsTheNearest) {
    Accept();
    PlayLocationStart();
    // Edits the live record directly. Of three locations the highest index is 2, so 7 is brought
    // down to 2, which is docks.
    Store().TryGet<LocationManager::PersistentData>("Location")->CurrentLocationIndex = 7;
    Restart();
    PlayLocationStart();
    EXPECT_EQ(Locations().CurrentLocationIndex(), 2);
    EXPECT_EQ(Scenes().ActiveScene(), "docks");
}

}  // namespace
}  // namespace cr
