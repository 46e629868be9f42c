#include "meta/shop/shop_manager.h"

#include "meta/shop/shop_test.h"
#include "windows/shop/shop_window.h"

namespace cr {
namespace {

class ShopManagerTest : public ShopTest {
protected:
    static std::shared_ptr<ShopItem> Item(TypeShop type, const std::string& id) {
        return Shop().TryGetShopItem(type, id);
    }
};

// The window counts down to midnight: a deal bought in the evening is on sale again after midnight, not a day later.
TEST_F(ShopManagerTest, TheDealsOfTheDayRenewAtMidnight) {
    NextDayAt(23);
    Shop().Activate(false);
    Wallet().IncreaseCurrency(Currency("test_coin"), 10, false, true);
    Shop().TryBuy(TypeShop::Daily, "TestDaily");
    Shop().TryBuy(TypeShop::Daily, "TestDaily");
    EXPECT_TRUE(Item(TypeShop::Daily, "TestDaily")->IsBought);
    EXPECT_EQ(Balance("test_coin"), 5) << "a deal taken today takes no second payment";
    EXPECT_EQ(Balance("test_gem"), 2);
    NextDayAt(0.5);
    EXPECT_FALSE(Item(TypeShop::Daily, "TestDaily")->IsBought);
    Shop().TryBuy(TypeShop::Daily, "TestDaily");
    EXPECT_EQ(Balance("test_coin"), 0);
}

// A deal taken after midnight is not on sale again when the device's clock is put back before it across a restart.
TEST_F(ShopManagerTest, AClockSetBackAcrossARestartRenewsNoDealOfTheDay) {
    const auto startAt = [this](DateTime time) {
        _host.Reboot();
        _host.WallClock = time;
        RestartGameplay();
        return Item(TypeShop::Daily, "TestDaily")->IsBought;
    };
    const DateTime night{2030, 1, 8, 0, 10, 0, DateTimeKind::Utc};
    startAt(night);
    Wallet().IncreaseCurrency(Currency("test_coin"), 10, false, true);
    Shop().TryBuy(TypeShop::Daily, "TestDaily");
    ASSERT_TRUE(Item(TypeShop::Daily, "TestDaily")->IsBought);
    EXPECT_TRUE(startAt(night - Duration::FromMinutes(20)));
    PlaySeconds(20 * 60);
    EXPECT_TRUE(Item(TypeShop::Daily, "TestDaily")->IsBought) << "the clock's own midnight renews nothing";
    EXPECT_TRUE(startAt(night + Duration::FromMinutes(5)));
    EXPECT_FALSE(startAt(night + Duration::FromHours(24)));
}

TEST_F(ShopManagerTest, ASoldOutPromotionTakesNoMoreTapsAndAPackIsSoldAgain) {
    Shop().TryBuy(TypeShop::Promotions, "TestPromoA");
    Shop().TryBuy(TypeShop::Promotions, "TestPromoA");
    Shop().TryBuy(TypeShop::Crystals, "TestPack");
    Shop().TryBuy(TypeShop::Crystals, "TestPack");
    EXPECT_EQ(Item(TypeShop::Promotions, "TestPromoA")->CountBuy, 1);
    EXPECT_EQ(Item(TypeShop::Crystals, "TestPack")->CountBuy, 2);
    EXPECT_EQ(Balance("test_gem"), 110);
}

// Short of gems for a box, the shop opens at its gem packs.
TEST_F(ShopManagerTest, ABoxThatCannotBePaidOpensTheShop) {
    Shop().TryBuy(TypeShop::Hero, "TestBox");
    PlaySeconds(1.5);
    EXPECT_NE(Service<IWindowManager>().TryGetWindow<ShopWindow>(), nullptr);
    EXPECT_EQ(Item(TypeShop::Hero, "TestBox")->CountBuy, 0);
    EXPECT_EQ(Balance("test_coin"), 0);
}

// A saved item whose config has gone is dropped, and its block is stocked anew from the content.
TEST_F(ShopManagerTest, ABlockThatLostAnItemIsStockedAnew) {
    Shop().TryBuy(TypeShop::Crystals, "TestPack");
    auto saved = Service<IProgressManager>().TryGet<ShopManager::PersistentData>(ShopManager::SaveKey);
    ASSERT_NE(saved, nullptr);
    saved->Items[TypeShop::Crystals].Items.front()->ShopItemConfig = nullptr;
    Service<IProgressManager>().Save(ShopManager::SaveKey);
    RestartGameplay();
    const auto item = Item(TypeShop::Crystals, "TestPack");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CountBuy, 0);
    EXPECT_EQ(Shop().GetShopItemConfigs(TypeShop::Daily).size(), 1u);
}

}  // namespace
}  // namespace cr
