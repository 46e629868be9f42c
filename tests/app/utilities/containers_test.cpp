/*
 * Checks the object pool and the containers that are read from and written to JSON content.
 * Content is loaded from in-memory files, looked up by asset name and compared with plain values;
 * one test also writes a record back to fix the exact stored text. The types at the top are
 * reflected so that the "$type" names and field names in the JSON can find them.
 */
#include "app/utilities/pool.h"
#include "app/utilities/scriptable_dictionary.h"
#include "app/utilities/serializable_dictionary.h"
#include "engine/types/serialization.h"
#include "support/engine_test.h"

namespace cr {

class AssetsByName : public ScriptableDictionary<std::string, Asset> {
    REFLECTED(AssetsByName, ScriptableDictionary<std::string, Asset>)

    std::string GetKey(const Asset& asset) const override { return std::string(asset.AssetName()); }
};
DESCRIBE(AssetsByName) {}

// Wraps a list so that it can be the value type of a dictionary; it is stored as an object with a
// "List" field.
struct Numbers : ListWrapper<int> {
    RECORD(Numbers)
};
DESCRIBE(Numbers) {
    FIELD(List);
}

class Ledger : public Asset {
    REFLECTED(Ledger, Asset)

public:
    SerializableDictionary<int, std::string> Names;
    SerializableDictionary<std::string, Numbers> Counts;
    SerializableHashSet<int> Marks;
};
DESCRIBE(Ledger) {
    FIELD(Names);
    FIELD(Counts);
    FIELD(Marks);
}

namespace {

using ContainersTest = EngineTest;

TEST_F(ContainersTest, APoolReusesEachReleasedObjectOnceAndDropsDeadOnes) {
    Pool<Handle<SceneObject>> pool([] { return Handle(SceneObject::Create("toast")); });
    const Handle<SceneObject> first = pool.Get();
    pool.Release(first);
    // The second release of the same object must not queue it twice, or the two Get calls below
    // would hand one object to two users.
    pool.Release(first);
    EXPECT_EQ(pool.Get().Get(), first.Get());
    EXPECT_NE(pool.Get().Get(), first.Get());

    pool.Release(first);
    // The object dies while it lies in the pool, so Get has to pass over the dead handle and give
    // a live object.
    Destroy(first);
    Step();
    EXPECT_NE(pool.Get().Get(), nullptr);
}

TEST_F(ContainersTest, ADictionaryFindsItsAssetsByKey) {
    // The entry "item" in the collection is a reference by asset name, and GetKey returns that
    // same name as the key.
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

TEST_F(ContainersTest, ATableStoredAsTwoListsKeepsTheLastOfARepeatedKeyAndTheShorterListsLength) {
    // Names pairs up as 1-a, 2-b, 1-c: the fourth key has no value and is dropped, and the later
    // "c" replaces "a", which leaves {1: c, 2: b}.
    LoadContent({{"stored.jsonc", R"({ "$type": "Ledger",
                     "Names": { "keyData": [1, 2, 1, 3], "valueData": ["a", "b", "c"] },
                     "Counts": { "keyData": ["desk"], "valueData": [{ "List": [1, 2] }] },
                     "Marks": { "valueData": [4, 4, 5] } })"},
                 // The form of a table as one object, and of a wrapped list as the bare list, still reads.
                 {"former.jsonc", R"({ "$type": "Ledger", "Names": { "1": "c", "2": "b" },
                                       "Counts": { "desk": [1, 2] }, "Marks": [4, 5] })"}});
    const Ledger& stored = GameContent().Get<Ledger>("stored");
    const Ledger& former = GameContent().Get<Ledger>("former");
    for (const Ledger* ledger : {&stored, &former}) {
        EXPECT_EQ(ledger->Names, (SerializableDictionary<int, std::string>{{1, "c"}, {2, "b"}}));
        EXPECT_EQ(ledger->Counts.at("desk").List, (std::vector{1, 2}));
        EXPECT_EQ(ledger->Marks, (SerializableHashSet<int>{4, 5}));
    }
    // The writer needs a way to write asset references, but Ledger holds none, so an empty result
    // will do.
    struct Writer : JsonWriter {
        Json WriteAsset(const Object&) override { return {}; }
    };
    // The record read from the former layout is written in the two-list layout, so loading and
    // writing converts it.
    EXPECT_EQ(Writer().WriteRecord(Ledger::StaticType(), &former).Dump(),
              R"({"Names":{"keyData":[1,2],"valueData":["c","b"]},"Counts":{"keyData":["desk"],)"
              R"("valueData":[{"List":[1,2]}]},"Marks":{"valueData":[4,5]}})");
}

TEST_F(ContainersTest, ANullKeyOfAStoredTableIsAContentError) {
    EXPECT_THROW(LoadContent({{"broken.jsonc", R"({ "$type": "Ledger",
                                   "Counts": { "keyData": [null], "valueData": [[1]] } })"}}),
                 ContentError);
}

}  // namespace
}  // namespace cr
