/*
 * Checks that a quests sheet with a row or two per quest kind is read into the right config type
 * for each. KindRows writes the sheet as text, the fixture hands it to the game as a file next to
 * a config that loads it into a collection, and the test fetches the quests from that collection
 * by id. Cells are filled by column name, so the rows can stay as they are when the shared head
 * row gains or reorders columns.
 */
#include <string>

#include "engine/content/content.h"
#include "meta/scouting/scouting_mission_type.h"
#include "quests/kinds/area_quests.h"
#include "quests/kinds/paint_over_enemy_graffiti_quest.h"
#include "quests/kinds/scouting_quests.h"
#include "quests/model/quests_collection.h"
#include "quests/quests_fixture.h"
#include "support/game_test.h"
#include "world/areas/area_config.h"

namespace cr {
namespace {

// The columns of the quest sheet, filled per kind by name, on a sheet of its own.
std::string KindRows() {
    const std::string header = QuestSheetColumns.substr(0, QuestSheetColumns.find('\n'));
    std::vector<std::string> columns;
    // Splits at the commas. For the last column find gives npos, which min turns into the length,
    // so that name is still taken and start then passes the end: "ID,UID" gives 0 to 2, then 3 to
    // 6, and start 7 stops the loop.
    for (size_t start = 0, end; start <= header.size(); start = end + 1) {
        end = std::min(header.find(',', start), header.size());
        columns.push_back(header.substr(start, end - start));
    }
    const auto row = [&](std::initializer_list<std::pair<std::string, std::string>> cells) {
        std::vector<std::string> line(columns.size());
        for (const auto& [column, value] : cells) {
            line[static_cast<size_t>(std::ranges::find(columns, column) - columns.begin())] = value;
        }
        std::string text;
        for (size_t i = 0; i < line.size(); ++i) {
            // Empty cells still get their comma, which keeps each value under its column; values
            // go in unquoted and so must hold no comma themselves.
            text += (i ? "," : "") + line[i];
        }
        return text + "\n";
    };
    // Only the first row names the collection; the later ones leave ID empty and stay in it. The
    // muscle row has no UID either and so adds a second mission type to K_Scout above it.
    return header + "\n" +
           row({{"ID", "TestKinds"},
                {"UID", "K_Capture"},
                {"QuestNumber", "1"},
                {"QuestType", "CaptureArea"},
                {"CaptureArea_Area", "Docks_Quay"}}) +
           row({{"UID", "K_Raids"},
                {"QuestNumber", "2"},
                {"QuestType", "CompleteAreaRaidFewTimes"},
                {"CompleteAreaRaidFewTimes_Count", "4"},
                {"LocalizationKey", "Quests/CompleteAreaRaidFewTimes"}}) +
           row({{"UID", "K_Power"},
                {"QuestNumber", "3"},
                {"QuestType", "GangPower"},
                {"UpgradeGangPowerCount", "250"}}) +
           row({{"UID", "K_Scout"},
                {"QuestNumber", "4"},
                {"QuestType", "CompleteScoutingMissionFewTimes"},
                {"MissionType", "smarts"},
                {"MissionCount", "2"},
                {"MissionDifficulty", "Hard"},
                {"MissionChanceValue", "0.75"},
                {"MissionChanceComparisonResult", "4"}}) +
           row({{"MissionType", "muscle"}, {"MissionCount", "3"}}) +
           row({{"UID", "K_Paint"},
                {"QuestNumber", "5"},
                {"QuestType", "PaintOverEnemyGraffiti"},
                {"PaintOverEnemyGraffitiCount", "6"}});
}

class QuestSheetKindsTest : public GameTest {
protected:
    QuestSheetKindsTest()
        : GameTest({{"sheets/TestKindQuests.csv", KindRows()}, {"configs/test_kind_quests.jsonc", R"({ "$assets": {
                        "kinds_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "TestKindQuests" },
                        "test_kinds": { "$type": "QuestsCollection", "OnlineConfigSheet": "kinds_sheet",
                                        "OnlineConfigId": "TestKinds" } } })"}}) {}

    template <class T>
    static const T& Kind(std::string_view id) {
        // The cast gives null for a quest of another kind as well as for a null from Find, so one
        // check covers both before the dereference.
        const auto* config = dynamic_cast<const T*>(GameContent().Get<QuestsCollection>("test_kinds").Find(id));
        Require(config != nullptr, std::string(id) + " is not of its kind");
        return *config;
    }
};

TEST_F(QuestSheetKindsTest, EachKindTakesItsOwnColumnsAndKeepsItsTitleUnlessTheRowGivesOne) {
    const auto& capture = Kind<CaptureAreaConfig>("K_Capture");
    EXPECT_EQ(capture.AreaConfig, &GameContent().Get<AreaConfig>("quay"));
    EXPECT_EQ(capture.LocalizationKey(), "Quests/CaptureArea");
    EXPECT_EQ(Kind<CompleteAreaRaidFewTimesConfig>("K_Raids").TargetCount, 4);
    EXPECT_EQ(Kind<GangPowerConfig>("K_Power").TargetCount, 250);
    EXPECT_EQ(Kind<GangPowerConfig>("K_Power").LocalizationKey(), "Quests/GangPower");
    EXPECT_EQ(Kind<PaintOverEnemyGraffitiConfig>("K_Paint").TargetCount, 6);

    const auto& scout = Kind<CompleteScoutingMissionFewTimesConfig>("K_Scout");
    // Stops the test before Type[1] is read if the second row was not joined on. Types and counts
    // share their index, so muscle goes with 3.
    ASSERT_EQ(scout.Type.size(), 2u);
    EXPECT_EQ(scout.Type[1], &GameContent().Get<ScoutingMissionType>("muscle"));
    EXPECT_EQ(scout.TargetCount, (std::vector<int>{2, 3}));
    EXPECT_EQ(scout.Difficulty, &GameContent().Get<ScoutingMissionDifficulty>("mission_hard"));
    EXPECT_FLOAT_EQ(scout.ChanceValue, 0.75f);
    EXPECT_EQ(scout.ChanceComparisonResult, ComparisonResultFull::GreaterOrEquals);
}

}  // namespace
}  // namespace cr
