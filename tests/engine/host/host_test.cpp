/*
 * Checks what survives on disk: a host's hold on its data folder, preferences across a restart,
 * and a save across a failed write. Values are read back through a new object or from the file, so
 * that one merely held in memory cannot pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/desktop_host.h"
#include "engine/host/files.h"

namespace cr {

TEST(DesktopHost, RefusesAFolderThatIsHeldAndPlaysOnWithoutOneThatCannotBeMade) {
    const TemporaryFolder folder;
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    {
        // The hold lasts as long as the host object, so this scope must end before the folder can
        // be opened again.
        const DesktopHost first(folder.Path());
        EXPECT_THAT([&] { DesktopHost second(folder.Path()); }, failsWith("Another copy"));
    }
    EXPECT_NO_THROW(DesktopHost{folder.Path()});

    // A file where the data folder must go, as a read-only home is to a first start: the values wait in memory, and
    // are written once the folder can be made.
    ReplaceFile(folder.Path() / "file", "");
    const std::filesystem::path data = folder.Path() / "file/data";
    DesktopHost host(data);
    host.Preferences().SetString("consent", "given");
    EXPECT_TRUE(host.Preferences().CannotSave());
    host.Preferences().WriteAgainIfRefused();
    EXPECT_TRUE(host.Preferences().CannotSave());
    std::filesystem::remove(folder.Path() / "file");
    host.Preferences().WriteAgainIfRefused();
    EXPECT_FALSE(host.Preferences().CannotSave());
    EXPECT_EQ(Preferences(data / Preferences::FileName).GetString("consent"), "given");
}

TEST(Preferences, AreThereAtTheNextStart) {
    const TemporaryFolder folder;
    {
        DesktopHost host(folder.Path());
        host.Preferences().SetString("a key", "two\n\"lines\" \\");
        host.Preferences().SetFloat("volume", 0.1f);
        host.Preferences().SetInt("gone", 1);
        host.Preferences().DeleteKey("gone");
    }
    DesktopHost host(folder.Path());
    EXPECT_EQ(host.Preferences().GetString("a key"), "two\n\"lines\" \\");
    EXPECT_EQ(host.Preferences().GetFloat("volume"), 0.1f);
    EXPECT_EQ(host.Preferences().GetInt("gone", 7), 7);
}

TEST(Files, AWriteToAFullDiskLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "deep/save.json";
    ReplaceFile(file, "old");
    // Every write to /dev/full fails for want of space. ReplaceFile writes to the .tmp name first,
    // so the link makes that step fail before the old file is touched.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");

    // The failed write must leave nothing in the way: the next one succeeds, and the listing holds
    // the save alone.
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_THAT(ListFiles(folder.Path()), testing::ElementsAre(file));
}

}  // namespace cr
