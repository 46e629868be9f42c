/*
 * Checks how the UI manager creates, finds and disposes groups by their class, and what becomes of
 * them when the UI root is replaced. The templates listed under UIGroups supply one group of each
 * class, and the location's IsNew flag decides whether groups survive a new root. Logged errors
 * are compared as well, so an unexpected one fails a test.
 */
#include "ui/root/ui_group.h"
#include "ui/support/ui_root_test.h"

namespace cr {
namespace {

class ShopGroup : public UIGroup {
    REFLECTED(ShopGroup, UIGroup)
};
DESCRIBE(ShopGroup) {}

class UIGroupsTest : public UIRootTest {
protected:
    UIGroupsTest() {
        Start({{"templates/fixture_shop.jsonc", R"({ "name": "Shop", "ShopGroup": {} })"},
               {"templates/fixture_camera.jsonc", R"({ "name": "CameraControls", "CameraUIGroup": {} })"}},
              R"("HighlightTemplate": null, "UIGroups": ["@fixture_shop", "@fixture_camera"])", {}, "");
    }

    Transform& Parent() { return _canvas->GetTransform(); }
};

TEST_F(UIGroupsTest, AGroupIsMadeOnceByItsClassAndFoundUntilItIsDisposed) {
    ShopGroup* shop = _uiManager->CreateUIGroup<ShopGroup>(Parent());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetObject().Parent(), _canvas.Get());
    EXPECT_EQ(_uiManager->GetGroup<ShopGroup>(), shop);
    EXPECT_NE(_uiManager->CreateUIGroup<CameraUIGroup>(Parent()), nullptr);

    EXPECT_EQ(_uiManager->CreateUIGroup<ShopGroup>(Parent()), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ShopGroup already exists"));
    EXPECT_EQ(_uiManager->GetGroup<ShopGroup>(), shop);

    _uiManager->DisposeGroup<ShopGroup>();
    // Disposing a group that has already been disposed is allowed and leaves the class free to be
    // created again.
    _uiManager->DisposeGroup<ShopGroup>();
    EXPECT_TRUE(shop->IsBeingDestroyed());
    EXPECT_EQ(_uiManager->GetGroup<ShopGroup>(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ShopGroup doesnt exists"));
    EXPECT_NE(_uiManager->CreateUIGroup<ShopGroup>(Parent()), nullptr);
}

TEST_F(UIGroupsTest, GroupsOutliveTheRootOfTheSameLocationButNotAMoveToANewOne) {
    _uiManager->CreateUIGroup<ShopGroup>(Parent());
    _uiManager->CreateUIGroup<CameraUIGroup>(Parent());
    // Destroys the object directly instead of going through DisposeGroup, so the manager has to
    // notice by itself that the group is gone.
    DestroyObjectOf(_uiManager->GetGroup<CameraUIGroup>());
    Step();
    NewRoot();
    EXPECT_NE(_uiManager->GetGroup<ShopGroup>(), nullptr);
    // One that went some other way is made again.
    EXPECT_NE(_uiManager->CreateUIGroup<CameraUIGroup>(Parent()), nullptr);

    _location->IsNew = true;
    NewRoot();
    EXPECT_EQ(_uiManager->GetGroup<ShopGroup>(), nullptr);
    EXPECT_EQ(_uiManager->GetGroup<CameraUIGroup>(), nullptr);
    // The two lookups of missing groups log one error each, in the order of the calls.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ShopGroup doesnt exists", "CameraUIGroup doesnt exists"));
}

}  // namespace
}  // namespace cr
