#include "app/saves/config_json_converter.h"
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

TEST_F(SaveStoreTest, AnEditedListOrMapIsReadOnlyAsFarAsASaveCanHold) {
    constexpr size_t limit = ConfigJsonConverter::MaxSavedEntries;
    Json::Array ids;
    Json::Members marks;
    for (size_t i = 0; i < 3 * limit; ++i) {
        ids.emplace_back(static_cast<int64_t>(i));
        marks.emplace_back(Format("m{0}", i), 1);
    }
    ReplaceFile(FileOf("Roster.json"), Json(Json::Members{{"Ids", ids}, {"Marks", marks}}).Dump());
    const auto roster = Store().TryGet<Roster>("Roster");
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->Ids.size(), limit);
    EXPECT_EQ(roster->Ids.back(), static_cast<int>(limit) - 1) << "the first entries are kept";
    EXPECT_EQ(roster->Marks.size(), limit);
    Store().Save("Roster");
    EXPECT_LT(ReadFile(FileOf("Roster.json"))->size(), 300'000u);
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
    };
    Service<IProgressManager>().Get<ProgressManager::PersistentData>("Saves")->Version = 2;
    saveOnAFullDisk();
    saveOnAFullDisk();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Saves was not saved")));
    EXPECT_EQ(ReadFile(FileOf("Saves.json")), before);

    Service<IProgressManager>().Save("Saves");
    EXPECT_NE(ReadFile(FileOf("Saves.json")), before);
    saveOnAFullDisk();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Saves was not saved")));
}

TEST_F(SaveStoreTest, ChangesWaitWhileSavesAreOff) {
    Store().DisableSaves();
    Store().Get<Ledger>("Wallet")->Level = 3;
    Store().Save("Wallet");
    const auto written = [&] { return Json::Parse(ReadFile(FileOf("Wallet.json")).value()).At("Level").AsInteger(); };
    EXPECT_EQ(written(), 0);
    Store().EnebleSaves();
    EXPECT_EQ(written(), 3);
}

}  // namespace save_store_test
}  // namespace cr
