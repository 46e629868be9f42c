#include <thread>

#include "app/saves/config_json_converter.h"
#include "engine/core/format.h"
#include "engine/host/file_system.h"
#include "support/saving_test.h"

namespace cr {
namespace save_store_test {

struct Ledger {
    RECORD(Ledger)

    double Cash = 0;
    int Level = 0;
    DateTime Due;
    Duration Wait;
    float Share = 0;
};

DESCRIBE(Ledger) {
    FIELD(Cash);
    FIELD(Level);
    FIELD(Due);
    FIELD(Wait);
    FIELD(Share);
}

struct Roster {
    RECORD(Roster)

    std::vector<int> Ids;
    std::map<std::string, int> Marks;
};

DESCRIBE(Roster) {
    FIELD(Ids);
    FIELD(Marks);
}

// The disk of the simulated host, counting the files written.
class CountingFiles final : public FileSystem {
public:
    int Written = 0;

    FileKind KindOf(const std::filesystem::path& path) override { return _disk.KindOf(path); }
    std::optional<std::string> Read(const std::filesystem::path& path) override { return _disk.Read(path); }
    void Write(const std::filesystem::path& path, std::string_view content) override {
        ++Written;
        _disk.Write(path, content);
    }
    void Sync(const std::filesystem::path& path) override { _disk.Sync(path); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { _disk.Rename(from, to); }
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override { _disk.Link(from, to); }
    void Remove(const std::filesystem::path& path) override { _disk.Remove(path); }
    void MakeFolders(const std::filesystem::path& folder) override { _disk.MakeFolders(folder); }

private:
    FileSystem& _disk = DiskWithoutSyncs();
};

class SaveStoreTest : public SavingTest {
protected:
    static IProgressManager& Store() { return Service<IProgressManager>(); }
    std::filesystem::path FileOf(const std::string& name) const { return _host.DataFolder() / "Saves" / name; }
};

TEST_F(SaveStoreTest, ARecordIsWrittenToTheLetterAndComesBack) {
    _host.IsDebug = false;
    EXPECT_FALSE(Store().FirstLaunch());
    *Store().Get<Ledger>("Location/Bar") = {5, 2, _host.WallClock.Date(), Duration::FromHours(25)};
    Store().Get<Ledger>("Endless")->Cash = INFINITY;
    _engine->Quit();
    EXPECT_EQ(ReadFile(FileOf("Location/Bar.json")),
              R"({"Cash":5.0,"Level":2,"Due":"2030-01-07T00:00:00Z","Wait":"1.01:00:00","Share":0.0})");

    Start();
    EXPECT_TRUE(Store().FirstLaunch());
    EXPECT_EQ(Store().Get<Ledger>("Location/Bar")->Level, 2);
    EXPECT_EQ(Store().Get<Ledger>("Endless")->Cash, INFINITY);
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAndReadsAsNoRecord) {
    for (const std::string& text :
         {std::string(R"({"Cash":)"), std::string(R"({"Level":"high"})"), std::string(R"({"Level":1e30})"),
          std::string(R"({"Share":1e300})"), std::string(100000, '['), std::string("{}"),
          std::string(R"({"Currencies":{"coin":5}})")}) {
        ReplaceFile(FileOf("Wallet.json"), text);
        EXPECT_EQ(Store().TryGet<Ledger>("Wallet"), nullptr);
        EXPECT_EQ(ReadFile(FileOf("Wallet.json.damaged")), text);
    }
}

// A power cut under an earlier version of the game, or a failing disk, may leave a record empty, zero-filled or cut
// short: it is set aside like any damaged file, and the record comes back as it was one commit before, with a warning.
// Without a former version it starts anew, and says so.
TEST_F(SaveStoreTest, ASpoiltRecordIsSetAsideAndReadFromItsFormerVersionNeverSilentlyAnew) {
    std::vector<std::string> warnings;
    const LogListener listener(
        [&](const LogEntry& entry) {
            if (entry.Level == LogLevel::Warning) {
                warnings.push_back(entry.Message);
            }
        },
        LogListener::Printing::Muted);
    const std::string whole = R"({"Cash":40.0,"Level":2})";
    for (const std::string& spoilt : {std::string(), std::string(whole.size(), '\0'), whole.substr(0, 9)}) {
        for (const bool isKept : {true, false}) {
            SCOPED_TRACE(Format("{0} bytes, a former version {1}", spoilt.size(), isKept ? "kept" : "missing"));
            RemoveFiles(_host.DataFolder() / "Saves");
            Start();
            Store().Get<Ledger>("Wallet")->Cash = 100;
            Store().Save("Wallet");
            Step();
            Store().Get<Ledger>("Wallet")->Cash = 40;
            Store().Save("Wallet");
            Step();
            EXPECT_EQ(Json::Parse(ReadFile(FileOf("Wallet.json.previous")).value()).At("Cash").AsNumber(), 100);
            if (!isKept) {
                RemoveFiles(FileOf("Wallet.json.previous"));
            }
            _engine.reset();
            ReplaceFile(FileOf("Wallet.json"), spoilt);
            warnings.clear();
            Start();
            const auto wallet = Store().TryGet<Ledger>("Wallet");
            EXPECT_EQ(wallet ? wallet->Cash : -1, isKept ? 100 : -1);
            EXPECT_EQ(ReadFile(FileOf("Wallet.json.damaged")), spoilt);
            EXPECT_THAT(
                warnings,
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("Wallet.json is damaged and was set aside"),
                    testing::HasSubstr(isKept ? "Its former version is read instead" : "The record starts anew"))));
            // The former version is written back at once, and the next start reads it without a word.
            Start();
            warnings.clear();
            EXPECT_EQ(Store().TryGet<Ledger>("Wallet") != nullptr, isKept);
            EXPECT_THAT(warnings, testing::IsEmpty());
        }
    }
}

// Whatever stands where the save folder, a journal or a draft must go, and is not ours to read, is set aside at the
// start or at the commit that needs its place, and saving goes on in that same start.
TEST_F(SaveStoreTest, WhatStandsInThePlaceOfASaveADraftOrTheJournalIsSetAsideAndSavingGoesOn) {
    std::vector<std::string> warnings;
    const LogListener listener(
        [&](const LogEntry& entry) {
            if (entry.Level == LogLevel::Warning) {
                warnings.push_back(entry.Message);
            }
        },
        LogListener::Printing::Muted);
    const std::filesystem::path saves = _host.DataFolder() / "Saves";
    for (const std::string name : {"", "changes.journal", "changes.journal.tmp", "Wallet.json.tmp", "Shop.json"}) {
        SCOPED_TRACE(name.empty() ? "Saves" : name);
        _engine.reset();
        RemoveFiles(saves);
        if (name.empty()) {
            ReplaceFile(saves, "not a folder");
        } else {
            MakeFolders(FileOf(name));
            ReplaceFile(FileOf(name) / "inside", "something");
        }
        warnings.clear();
        Start();
        // Two records: a commit through the journal; then one alone: its draft beside it.
        Store().Get<Ledger>("Wallet")->Cash = 7;
        Store().Save("Wallet");
        Store().Get<Ledger>("Shop")->Level = 3;
        Store().Save("Shop");
        Step();
        Store().Get<Ledger>("Wallet")->Cash = 8;
        Store().Save("Wallet");
        Step();
        EXPECT_FALSE(Service<IProgressContainer>().CannotSave());
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("was set aside")));
        const std::filesystem::path setAside = (name.empty() ? saves : FileOf(name)).string() + ".damaged";
        EXPECT_TRUE(std::filesystem::exists(setAside)) << setAside;
        Start();
        EXPECT_EQ(Store().TryGet<Ledger>("Wallet")->Cash, 8);
        EXPECT_EQ(Store().TryGet<Ledger>("Shop")->Level, 3);
        std::filesystem::remove_all(setAside);
    }
}

// Behind the frames, as on a player's machine: loads read what waits for the writer, the frames that queue up while
// it writes go to the disk in few commits, later writes winning, and a refused disk is told once and tried again.
TEST_F(SaveStoreTest, BehindTheFramesTheWriterGathersFramesAndTheGameReadsWhatWaits) {
    CountingFiles files;
    _host.SaveFiles = &files;
    _host.SavesKeepPace = false;
    Start();
    files.Written = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        Store().Get<Ledger>("Wallet")->Level = frame;
        Store().Save("Wallet");
        Step();
    }
    Store().ClearCategory("Daily");
    Store().Get<Ledger>("Daily/One")->Level = 1;
    Store().Save("Daily/One");
    Step();
    Service<IProgressContainer>().Flush();
    EXPECT_LT(files.Written, 40) << "two seconds of frames";
    EXPECT_EQ(Json::Parse(ReadFile(FileOf("Wallet.json")).value()).At("Level").AsInteger(), 120);
    EXPECT_TRUE(std::filesystem::exists(FileOf("Daily/One.json")));

    // The writer lets a quarter of a second of real time gather before it writes.
    const auto letTheWriterWrite = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        Step();
    };
    RefuseDiskChanges(std::errc::read_only_file_system);
    Store().Get<Ledger>("Wallet")->Level = 500;
    Store().Save("Wallet");
    Step();
    letTheWriterWrite();
    EXPECT_TRUE(Service<IProgressContainer>().CannotSave());
    Store().Get<Ledger>("Wallet")->Level = 600;
    Store().Save("Wallet");
    Wait(1);
    RefuseDiskChanges(std::nullopt);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not saved: Cannot change")));
    Wait(3);
    letTheWriterWrite();
    EXPECT_FALSE(Service<IProgressContainer>().CannotSave());
    _engine.reset();
    EXPECT_EQ(Json::Parse(ReadFile(FileOf("Wallet.json")).value()).At("Level").AsInteger(), 600);
}

TEST_F(SaveStoreTest, AnEditedListOrMapIsReadOnlyAsFarAsASaveCanHold) {
    constexpr size_t limit = ConfigJsonConverter::MaxSavedEntries;
    Json::Array ids;
    Json::Members marks;
    for (size_t i = 0; i < 3 * limit; ++i) {
        ids.emplace_back(static_cast<int64_t>(i));
        marks.emplace_back(Format("m{0}", i), 1);
    }
    ReplaceFile(FileOf("Roster.json"), Json(Json::Members{{"Ids", ids}, {"Marks", marks}}).Dump());
    const std::string edited = *ReadFile(FileOf("Roster.json"));
    const auto roster = Store().TryGet<Roster>("Roster");
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(ReadFile(FileOf("Roster.json.kept")), edited);
    EXPECT_EQ(roster->Ids.size(), limit);
    EXPECT_EQ(roster->Ids.back(), static_cast<int>(limit) - 1) << "the first entries are kept";
    EXPECT_EQ(roster->Marks.size(), limit);
    Store().Save("Roster");
    EndTheFrame();
    EXPECT_LT(ReadFile(FileOf("Roster.json"))->size(), 30'000u);
}

TEST_F(SaveStoreTest, ACategoryTakesOnlyItsOwnKeysAndNoKeyLeavesTheFolder) {
    for (const char* key : {"Daily", "Daily/One", "DailyQuests"}) {
        Store().Get<Ledger>(key);
    }
    Store().ClearCategory("Daily");
    EXPECT_EQ(Store().TryGet<Ledger>("Daily/One"), nullptr);
    EXPECT_TRUE(Store().HasKey("Daily") && Store().HasKey("DailyQuests"));
    for (const char* key : {"", "/tmp/x", "../x", "a/../../x"}) {
        EXPECT_THROW(Store().Get<Ledger>(key), Error);
        EXPECT_THROW(Store().ClearCategory(key), Error);
    }
}

// The clock saves many times a second, so a full disk is told once for each record until it has room again.
TEST_F(SaveStoreTest, AWriteToAFullDiskIsLoggedOnceAndLeavesTheOldFile) {
    const auto before = ReadFile(FileOf("Saves.json"));
    // A failed write takes its draft away, so the disk fills up again before each.
    const auto saveOnAFullDisk = [&] {
        std::filesystem::create_symlink("/dev/full", FileOf("Saves.json.tmp"));
        Service<IProgressManager>().Save("Saves");
        Service<IProgressContainer>().Flush();
    };
    Service<IProgressManager>().Get<ProgressManager::PersistentData>("Saves")->Version = 2;
    saveOnAFullDisk();
    saveOnAFullDisk();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not saved: Cannot write")));
    EXPECT_EQ(ReadFile(FileOf("Saves.json")), before);

    Service<IProgressManager>().Save("Saves");
    Service<IProgressContainer>().Flush();
    EXPECT_NE(ReadFile(FileOf("Saves.json")), before);
    saveOnAFullDisk();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not saved: Cannot write")));
}

// The consent and the other preferences that a read-only or full disk refused are written once it takes writes again,
// with no change to set them off.
TEST_F(SaveStoreTest, PreferencesThatTheDiskRefusedAreWrittenOnceItTakesWrites) {
    const std::filesystem::path file = _host.DataFolder() / Preferences::FileName;
    std::filesystem::remove(file);
    RefuseDiskChanges(std::errc::read_only_file_system);
    _host.Preferences().SetString("consent", "given");
    Wait(3);
    RefuseDiskChanges(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file));
    Wait(3);
    EXPECT_EQ(Preferences(file).GetString("consent"), "given");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The preferences were not saved")));
}

TEST_F(SaveStoreTest, ChangesWaitWhileSavesAreOff) {
    Store().DisableSaves();
    Store().Get<Ledger>("Wallet")->Level = 3;
    Store().Save("Wallet");
    Step();
    const auto written = [&] { return Json::Parse(ReadFile(FileOf("Wallet.json")).value()).At("Level").AsInteger(); };
    EXPECT_EQ(written(), 0);
    Store().EnebleSaves();
    Step();
    EXPECT_EQ(written(), 3);
}

// What a frame saved, cleared and made reaches the disk as one: a disk that gives out at any step of it, and a kill
// there, leave every record as it was before the frame or as it was after, and never some of each.
TEST_F(SaveStoreTest, AFrameOfManyChangesIsFoundWholeOrNotAtAllWhereverTheDiskGivesOut) {
    using State = std::tuple<double, int, bool, bool>;  // wallet, level, the old daily record, the new one
    const State before{100, 0, true, false};
    const State after{40, 1, false, true};
    const auto state = [&] {
        const auto wallet = Store().TryGet<Ledger>("Wallet");
        const auto shop = Store().TryGet<Ledger>("Shop");
        return State{wallet ? wallet->Cash : -1, shop ? shop->Level : -1,
                     Store().TryGet<Ledger>("Daily/Old") != nullptr, Store().TryGet<Ledger>("Daily/New") != nullptr};
    };
    const auto setBefore = [&] {
        LimitDiskSteps(std::nullopt);
        Start();
        Store().ClearCategory("Daily");
        Store().Get<Ledger>("Daily/Old");
        Store().Get<Ledger>("Wallet")->Cash = 100;
        Store().Get<Ledger>("Shop")->Level = 0;
        Store().Save("Wallet");
        Store().Save("Shop");
        Service<IProgressContainer>().Flush();
        Start();
        ASSERT_EQ(state(), before);
    };
    // A price charged, its effect, and a new day's records in place of the old.
    const auto change = [&] {
        Store().Get<Ledger>("Wallet")->Cash = 40;
        Store().Save("Wallet");
        Store().ClearCategory("Daily");
        Store().Get<Ledger>("Shop")->Level = 1;
        Store().Save("Shop");
        Store().Get<Ledger>("Daily/New");
        Step();
    };

    setBefore();
    const int64_t start = DiskStepsTaken();
    change();
    const int64_t steps = DiskStepsTaken() - start;
    EXPECT_EQ(state(), after);
    EXPECT_GE(steps, 9);
    for (int64_t step = 0; step < steps; ++step) {
        SCOPED_TRACE(Format("the disk gives out after {0} of {1} steps", step, steps));
        // Killed there, and started on a disk that refuses everything, then on one that works.
        setBefore();
        LimitDiskSteps(step);
        change();
        LimitDiskSteps(0);
        Start();
        const State refused = state();
        EXPECT_TRUE(refused == before || refused == after);
        LimitDiskSteps(std::nullopt);
        Start();
        EXPECT_EQ(state(), refused);
        TakeErrors();

        // Or the game plays on, and saves it all once the disk takes writes again.
        setBefore();
        LimitDiskSteps(step);
        change();
        LimitDiskSteps(std::nullopt);
        Wait(3);
        EXPECT_FALSE(Service<IProgressContainer>().CannotSave());
        Start();
        EXPECT_EQ(state(), after);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not saved")));
    }
}

// A journal is renamed into place only once it is whole, so one that does not read whole never took effect.
TEST_F(SaveStoreTest, AJournalThatDoesNotReadWholeIsDropped) {
    Store().Get<Ledger>("Wallet")->Cash = 7;
    Store().Save("Wallet");
    Service<IProgressContainer>().Flush();
    const std::string torn =
        R"({"Changes":[{"Key":"Wallet","Record":{"Cash":9.0}},{"Key":"Shop","Record":{"Level":3}}])";
    for (const std::string& text :
         {std::string(), torn.substr(0, 40), torn + R"(,"Count":3})", std::string(64, '\0'), torn + R"(,"Count":2,)",
          std::string(R"({"Changes":[{"Key":"../x","Record":{}}],"Count":1})")}) {
        ReplaceFile(FileOf("changes.journal"), text);
        Start();
        EXPECT_EQ(Store().TryGet<Ledger>("Wallet")->Cash, 7);
        EXPECT_EQ(Store().TryGet<Ledger>("Shop"), nullptr);
        EXPECT_FALSE(std::filesystem::exists(FileOf("changes.journal")));
    }
    ReplaceFile(FileOf("changes.journal"), torn + R"(,"Count":2})");
    Start();
    EXPECT_EQ(Store().TryGet<Ledger>("Wallet")->Cash, 9);
    EXPECT_EQ(Store().TryGet<Ledger>("Shop")->Level, 3);
    EXPECT_FALSE(std::filesystem::exists(FileOf("changes.journal")));
}

// A frame that saved one record writes just its file; one that saved more writes one file more, the journal.
TEST_F(SaveStoreTest, AFrameWritesOneFileMoreThanItSavedRecordsOrNoneMoreForOne) {
    CountingFiles files;
    _host.SaveFiles = &files;
    Start();
    Step();
    for (const int records : {1, 2, 5}) {
        files.Written = 0;
        for (int record = 0; record < records; ++record) {
            Store().Get<Ledger>(Format("Record{0}", record))->Level += 1;
            Store().Save(Format("Record{0}", record));
        }
        Service<IProgressContainer>().Commit();
        EXPECT_EQ(files.Written, records == 1 ? 1 : records + 1) << records;
    }
    _engine.reset();
}

}  // namespace save_store_test
}  // namespace cr
