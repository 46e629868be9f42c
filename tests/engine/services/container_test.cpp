/*
 * Binds two services that need each other, one of them through an interface, and checks that both
 * are filled in and ticked in the order they were bound.
 */
#include "support/engine_test.h"

namespace cr {
namespace {

using ContainerTest = EngineTest;

struct IBank {
    virtual ~IBank() = default;
    virtual void Note(std::string_view text) = 0;
};

struct Teller : Object, ITickable {
    void Tick() override { Bank->Note("teller "); }

    Injected<IBank> Bank;
};

struct Bank : Object, IBank, ITickable, IInitializable {
    void Initialize() override { Staff->Bank->Note("open "); }
    void Tick() override { Note("bank "); }
    void Note(std::string_view text) override { Notes += text; }

    Injected<Teller> Staff;
    std::string Notes;
};

TEST_F(ContainerTest, ServicesFindEachOtherInCyclesAndTickInBindingOrder) {
    _engine->Services().Bind<Teller>();
    EXPECT_THROW(Service<IBank>(), Error);
    const Bank& bank = _engine->Services().Bind<Bank>();
    _engine->Services().Initialize();
    Step();
    // "open" is written through Staff and back, which works only once the cycle is closed. Teller
    // was bound first, so it ticks first.
    EXPECT_EQ(bank.Notes, "open teller bank ");
}

}  // namespace
}  // namespace cr
