#include "app/utilities/pool.h"
#include "app/utilities/scriptable_dictionary.h"
#include "support/engine_test.h"

namespace cr {

class AssetsByName : public ScriptableDictionary<std::string, Asset> {
    REFLECTED(AssetsByName, ScriptableDictionary<std::string, Asset>)

    std::string GetKey(const Asset& asset) const override { return std::string(asset.AssetName()); }
};
DESCRIBE(AssetsByName) {}

namespace {

using ContainersTest = EngineTest;

TEST_F(ContainersTest, APoolReusesEachReleasedObjectOnceAndDropsDeadOnes) {
    Pool<Handle<SceneObject>> pool([] { return Handle(SceneObject::Create("toast")); });
    const Handle<SceneObject> first = pool.Get();
    pool.Release(first);
    pool.Release(first);
    EXPECT_EQ(pool.Get().Get(), first.Get());
    EXPECT_NE(pool.Get().Get(), first.Get());

    pool.Release(first);
    Destroy(first);
    Step();
    EXPECT_NE(pool.Get().Get(), nullptr);
}

TEST_F(ContainersTest, ADictionaryFindsItsAssetsByKey) {
    LoadContent({{"item.jsonc", R"({ "$type": "AssetsByName" })"},
                 {"index.jsonc", R"({ "$type": "AssetsByName", "collection": ["item"] })"}});
    const AssetsByName& index = GameContent().Get<AssetsByName>("index");
    EXPECT_EQ(index.TryGet<AssetsByName>("item"), &index["item"]);
    EXPECT_EQ(index.TryGet("other"), nullptr);
    EXPECT_ANY_THROW(index["other"]);
}

TEST_F(ContainersTest, ADictionaryRefusesAKeyTwice) {
    EXPECT_THROW(LoadContent({{"index.jsonc", R"({ "$type": "AssetsByName", "collection": ["index", "index"] })"}}),
                 ContentError);
}

}  // namespace
}  // namespace cr
