#include "meta/offers/offer_manager.h"

#include "meta/shop/shop_test.h"
#include "quests/conditions/manual_condition.h"
#include "windows/offers/offer_window.h"

namespace cr {
namespace {

class OfferManagerTest : public ShopTest {};

// A purchase without a window announces the new balance at once, and those who hear of the offer's end already find
// it bought.
TEST_F(OfferManagerTest, APurchaseWithoutAWindowRaisesTheWalletsEventAndMarksTheOfferBoughtFirst) {
    const OfferConfig& plain = Offer("test_plain");
    ASSERT_TRUE(Offers().IsActive(plain));
    Object listener;
    int walletEvents = 0;
    bool wasBoughtAtEnd = false;
    Wallet().OnCurrencyChanged.AddListener(&listener, [&](const CurrencyConfig*) { ++walletEvents; });
    Offers().DeactivatedOfferAction.AddListener(
        &listener, [&](const OfferConfig* offer) { wasBoughtAtEnd = offer == &plain && Offers().IsBought(plain); });
    Offers().TryBuyOffer(plain, {}, "Shop", "", false);
    Play(2);
    EXPECT_EQ(Balance("test_gem"), 7);
    EXPECT_GE(walletEvents, 1);
    EXPECT_TRUE(wasBoughtAtEnd);
    EXPECT_FALSE(Offers().IsActive(plain));
}

// The shy offer's rule hears its own start and end. Its start and its purchase go through once, without end.
TEST_F(OfferManagerTest, AnOfferWhoseRuleHearsItselfStartsOnceAndIsBoughtOnce) {
    const OfferConfig& shy = Offer("test_shy");
    const OfferConfig& queue = Offer("offer_building_queue");
    EXPECT_FALSE(Offers().IsActive(shy));
    Object listener;
    int shyStarts = 0;
    Offers().ActivateOfferAction.AddListener(&listener, [&](const OfferConfig* offer) { shyStarts += offer == &shy; });
    Offers().ActivateOfer(queue);
    Offers().TryBuyOffer(queue, {}, "OfferWindow", "", false);
    EXPECT_TRUE(Offers().IsActive(shy));
    EXPECT_EQ(shyStarts, 1);
    Offers().TryBuyOffer(shy, {}, "OfferWindow", "", false);
    Offers().TryBuyOffer(shy, {}, "OfferWindow", "", false);
    Play(2);
    EXPECT_FALSE(Offers().IsActive(shy));
    EXPECT_EQ(shyStarts, 1);
    EXPECT_EQ(Balance("test_coin"), 3) << "a product that sells once is not sold again";
}

// An offer that ended by time starts again at the next start, once its cooldown has passed, and only once.
TEST_F(OfferManagerTest, AnOfferThatEndedByTimeStartsAgainAfterItsCooldown) {
    const OfferConfig& plain = Offer("test_plain");
    Object listener;
    int starts = 0;
    Offers().ActivateOfferAction.AddListener(&listener, [&](const OfferConfig* offer) { starts += offer == &plain; });
    Advance(3601);
    EXPECT_FALSE(Offers().IsActive(plain));
    // As a quit writes it.
    Service<IProgressManager>().Save(OfferManager::SaveKey);
    RestartGameplay();
    // Content is loaded again by each start.
    const OfferConfig& again = Offer("test_plain");
    EXPECT_FALSE(Offers().IsActive(again)) << "its cooldown runs";
    Offers().ActivateOfferAction.AddListener(&listener, [&](const OfferConfig* offer) { starts += offer == &again; });
    const DateTime cooldownEnd = Service<IProgressManager>()
                                     .TryGet<OfferManager::PersistentData>(OfferManager::SaveKey)
                                     ->OfferCooldown.at("Plain");
    Advance((cooldownEnd - Service<ITimeManager>().CurrentDateTime()).TotalSeconds() - 1);
    EXPECT_FALSE(Offers().IsActive(again));
    Advance(2);
    EXPECT_TRUE(Offers().IsActive(again));
    Advance(1);
    EXPECT_EQ(starts, 1);
}

// An offer with a start step starts once the step is over, and only once.
TEST_F(OfferManagerTest, AnOfferStartsAfterItsStartStepAndOnlyOnce) {
    const OfferConfig& patient = Offer("test_patient");
    Object listener;
    int starts = 0;
    Offers().ActivateOfferAction.AddListener(&listener, [&](const OfferConfig* offer) { starts += offer == &patient; });
    PlaySeconds(1);
    EXPECT_FALSE(Offers().IsActive(patient));
    PlaySeconds(1.5);
    EXPECT_TRUE(Offers().IsActive(patient));
    PlaySeconds(3);
    EXPECT_EQ(starts, 1);
}

// A clock that ran ahead for a while left the hour of an offer and of its cooldown ending years from now.
TEST_F(OfferManagerTest, AnOfferOrCooldownSavedToEndYearsAwayLastsItsOwnLengthFromNow) {
    const auto farOff = [](const OfferManager::PersistentData& data) {
        std::map<std::string, DateTime> ends = data.ActiveOffer;
        ends.merge(std::map<std::string, DateTime>(data.OfferCooldown));
        return ends;
    };
    for (const bool isCooling : {false, true}) {
        auto saved = Service<IProgressManager>().TryGet<OfferManager::PersistentData>(OfferManager::SaveKey);
        const DateTime years = Service<ITimeManager>().CurrentDateTime().AddDays(3652);
        saved->ActiveOffer.clear();
        saved->OfferCooldown.clear();
        (isCooling ? saved->OfferCooldown : saved->ActiveOffer)["Plain"] = years;
        Service<IProgressManager>().Save(OfferManager::SaveKey);
        RestartGameplay();
        EXPECT_EQ(Offers().IsActive(Offer("test_plain")), !isCooling);
        saved = Service<IProgressManager>().TryGet<OfferManager::PersistentData>(OfferManager::SaveKey);
        for (const auto& [id, end] : farOff(*saved)) {
            EXPECT_LE((end - Service<ITimeManager>().CurrentDateTime()).TotalSeconds(), 3600) << id;
        }
        Advance(3601);
        EXPECT_EQ(Offers().IsActive(Offer("test_plain")), isCooling) << "an hour on";
    }
}

// Records of an offer that left the content are forgotten at the next start.
TEST_F(OfferManagerTest, SavedEntriesOfAGoneOfferAreDroppedAtLoad) {
    auto saved = Service<IProgressManager>().TryGet<OfferManager::PersistentData>(OfferManager::SaveKey);
    ASSERT_NE(saved, nullptr);
    saved->ActiveOffer["Gone"] = DateTime::Max();
    saved->BoughtOffers.push_back("Gone");
    saved->OfferCooldown["Gone"] = DateTime::Max();
    Service<IProgressManager>().Save(OfferManager::SaveKey);
    RestartGameplay();
    ASSERT_EQ(Offers().ActiveOffer().size(), 1u);
    EXPECT_EQ(Offers().ActiveOffer().front(), &Offer("test_plain"));
    saved = Service<IProgressManager>().TryGet<OfferManager::PersistentData>(OfferManager::SaveKey);
    EXPECT_FALSE(saved->ActiveOffer.contains("Gone"));
    EXPECT_TRUE(saved->BoughtOffers.empty());
}

// A purchase ends the offer whether or not it was active: its cooldown is kept all the same. Bought, an offer that
// only features start still tells of its end when its rule changes.
TEST_F(OfferManagerTest, AnOfferBoughtWhileWaitingKeepsItsCooldownAndTellsOfItsEndWhenItsRuleChanges) {
    const OfferConfig& rare = Offer("test_rare");
    ASSERT_FALSE(Offers().IsActive(rare));
    Offers().TryBuyOffer(rare, {}, "Shop", "", false);
    Play(2);
    EXPECT_EQ(Balance("test_coin"), 4);
    const auto data = Service<IProgressManager>().TryGet<OfferManager::PersistentData>(OfferManager::SaveKey);
    ASSERT_TRUE(data->OfferCooldown.contains("Rare"));
    EXPECT_NEAR((data->OfferCooldown.at("Rare") - Service<ITimeManager>().CurrentDateTime()).TotalSeconds(), 600, 2);

    Object listener;
    int ends = 0;
    Offers().DeactivatedOfferAction.AddListener(&listener, [&](const OfferConfig* offer) { ends += offer == &rare; });
    auto* rule = dynamic_cast<ManualCondition*>(rare.Conditions.front().get());
    ASSERT_NE(rule, nullptr);
    rule->Valid = true;
    rule->InvokeStateChanged();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Offers().IsActive(rare));
}

// One offer window at a time: one asked for meanwhile opens when the shown one closes, and the shown offer asked for
// again is not shown twice.
TEST_F(OfferManagerTest, AnOfferWindowAskedForWhileAnotherShowsOpensOnceItHasClosed) {
    const OfferConfig& plain = Offer("test_plain");
    const OfferConfig& rare = Offer("test_rare");
    const auto shown = [] {
        const OfferWindow* window = Service<IWindowManager>().TryGetWindow<OfferWindow>();
        return window ? window->ShownOffer() : nullptr;
    };
    Offers().ShowWindowOffer(plain, "WidgetClick", {});
    Play(2);
    Offers().ShowWindowOffer(rare, "Cheats", {});
    Offers().ShowWindowOffer(plain, "WidgetClick", {});
    Play(2);
    EXPECT_EQ(shown(), &plain);
    EXPECT_TRUE(Offers().IsActive(rare)) << "asked for, it starts at once";

    Service<IWindowManager>().CloseImmediate<OfferWindow>();
    Play(2);
    EXPECT_EQ(shown(), &rare);
    Service<IWindowManager>().CloseImmediate<OfferWindow>();
    Play(2);
    EXPECT_EQ(shown(), nullptr);
}

}  // namespace
}  // namespace cr
