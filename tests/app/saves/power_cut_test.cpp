#include "engine/core/format.h"
#include "support/power_cut_files.h"
#include "support/saving_test.h"

namespace cr {
namespace power_cut_test {

struct Purse {
    RECORD(Purse)

    double Cash = 0;
    int Level = 0;
};

DESCRIBE(Purse) {
    FIELD(Cash);
    FIELD(Level);
}

// The saves on files that the power is cut under.
class PowerCutTest : public SavingTest {
protected:
    PowerCutTest() {
        _host.SaveFiles = &_files;
        Start();
    }
    ~PowerCutTest() override { _engine.reset(); }

    static IProgressManager& Store() { return Service<IProgressManager>(); }

    using State = std::tuple<double, int, bool, bool, int>;  // cash, level, the old daily record, the new one, a till
    static State Read() {
        const auto wallet = Store().TryGet<Purse>("Wallet");
        const auto shop = Store().TryGet<Purse>("Shop");
        const auto till = Store().TryGet<Purse>("Location/Bar/Till");
        return {wallet ? wallet->Cash : -1, shop ? shop->Level : -1, Store().TryGet<Purse>("Daily/Old") != nullptr,
                Store().TryGet<Purse>("Daily/New") != nullptr, till ? till->Level : -1};
    }

    // A started game with its records as before the change, on the disk.
    PowerCutFiles::Picture Before() {
        Store().Get<Purse>("Daily/Old");
        Store().Get<Purse>("Wallet")->Cash = 100;
        Store().Get<Purse>("Shop")->Level = 0;
        Store().Save("Wallet");
        Store().Save("Shop");
        Service<IProgressContainer>().Flush();
        _engine.reset();
        return _files.Take();
    }

    PowerCutFiles _files;
};

// Cut at each step of a commit and after it, with whatever of the names that were not synced reaching the disk or not,
// and the data that was not synced lost as empty, zero-filled or cut-short files, every record comes back as before
// the change or as after it, and none is ever read as damaged, let alone as a new game's.
TEST_F(PowerCutTest, EveryRecordComesBackAsBeforeOrAfterACommitWhereverThePowerIsCut) {
    struct Case {
        const char* Name;
        std::function<void()> Change;
        State After;
    };
    const State before{100, 0, true, false, -1};
    const std::vector<Case> cases{
        {"one record", [] { Store().Get<Purse>("Wallet")->Cash = 40, Store().Save("Wallet"); },
         State{40, 0, true, false, -1}},
        // A price charged, its effect in a folder of its own, and a new day's records in place of the old.
        {"a frame of many",
         [] {
             Store().Get<Purse>("Wallet")->Cash = 40;
             Store().Save("Wallet");
             Store().ClearCategory("Daily");
             Store().Get<Purse>("Shop")->Level = 1;
             Store().Save("Shop");
             Store().Get<Purse>("Daily/New");
             Store().Get<Purse>("Location/Bar/Till")->Level = 5;
             Store().Save("Location/Bar/Till");
         },
         State{40, 1, false, true, 5}},
    };
    const PowerCutFiles::Picture start = Before();
    int checked = 0;
    for (const Case& change : cases) {
        // The whole commit, to count its steps.
        _files.GoBackTo(start);
        Start();
        const int64_t first = _files.StepsTaken();
        change.Change();
        Service<IProgressContainer>().Commit();
        const int64_t steps = _files.StepsTaken() - first;
        ASSERT_EQ(Read(), change.After) << change.Name;
        _engine.reset();
        for (int64_t cut = 0; cut <= steps; ++cut) {
            _files.GoBackTo(start);
            Start();
            _files.CutPowerAfter(static_cast<int>(cut));
            change.Change();
            Service<IProgressContainer>().Commit();
            TakeErrors();
            _engine.reset();
            const PowerCutFiles::Picture atTheCut = _files.Take();
            for (int kept = 0; kept <= _files.UnsyncedNameChanges(); ++kept) {
                const auto spoil = static_cast<PowerCutFiles::Spoil>((cut + kept) % 3);
                SCOPED_TRACE(Format("{0}: cut after {1} of {2} steps, {3} unsynced names kept, spoil {4}", change.Name,
                                    cut, steps, kept, static_cast<int>(spoil)));
                _files.GoBackTo(atTheCut);
                _files.Restore(kept, spoil);
                Start();
                const State found = Read();
                EXPECT_TRUE(found == before || found == change.After);
                EXPECT_EQ(cut == steps ? change.After : found, found) << "a commit counts only once it is durable";
                for (const char* name : {"Wallet", "Shop", "Daily/Old", "Daily/New", "Location/Bar/Till"}) {
                    EXPECT_EQ(_files.KindOf(_host.DataFolder() / "Saves" / Format("{0}.json.damaged", name)),
                              FileKind::Missing)
                        << name;
                }
                _engine.reset();
                ++checked;
            }
        }
    }
    RecordProperty("Cases", checked);
    EXPECT_GE(checked, 40);
}

}  // namespace power_cut_test
}  // namespace cr
