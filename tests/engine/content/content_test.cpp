/*
 * Loads JSON files held in memory as game content and checks the objects, references, expansions
 * and error texts that come out. The types at the top are described to the reflection, which lets
 * the loader fill them by field name and the writer put them back out. Assets refer to one another
 * by name, templates are copied into objects, and reuse such as "use" and "repeat" is expanded to
 * plain JSON before it is read.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/types/serialization.h"
#include "support/engine_test.h"

namespace cr {
namespace content_test {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ContentTest = EngineTest;

// The values combine as flags, so "Calm|Angry" is read as 1 | 2 = 3. That sum has no name of its
// own and is written as a number.
enum class Mood { None = -1, Calm = 1, Angry = 2 };

// An interface outside the reflection. A field of this type accepts described classes that derive
// from it, so "Limit" fits and "Door" is refused.
struct IRule {
    virtual ~IRule() = default;
};

class Limit : public IRule, public Object {
    REFLECTED(Limit, Object)

public:
    float Most = 0;
};

class Shop : public Asset {
    REFLECTED(Shop, Asset)

public:
    int Floors = 1;
    Mood Owner = Mood::None;
    // Points to another asset without owning it: a clone shares the rival but gets rules of its
    // own.
    const Shop* Rival = nullptr;
    std::vector<std::shared_ptr<IRule>> Rules;
    OrderedMap<const Shop*, double> Debts;

    // Runs as part of the load, where a failed requirement turns into an error that names the
    // file.
    void Validate() const override { Require(Floors > 0, "needs a floor"); }
};

class Door : public Component {
    REFLECTED(Door, Component)

public:
    // Required, but it need not be written out: the door template below leaves it to its child
    // named "knob", and without such a child the load fails.
    Handle<Transform> Knob;
    MethodCall OnKnock;
    bool IsOpen = false;

    void Open() { IsOpen = true; }
};

DESCRIBE(Limit) {
    FIELD(Most);
}

// The order here is the order in which the fields are written, which the dump below relies on.
DESCRIBE(Shop) {
    FIELD(Floors);
    FIELD(Owner);
    FIELD(Rival);
    FIELD(Rules);
    FIELD(Debts);
}

// IsOpen is left out, so it is no key in JSON. Open has to be listed for a MethodCall to find it
// by name.
DESCRIBE(Door) {
    FIELD(Knob);
    FIELD(OnKnock);
    METHOD(Open);
}

// Writes an asset that is referred to as its bare name, which keeps the dump short and ends the
// circle between the two shops.
struct NamingWriter : JsonWriter {
    Json WriteAsset(const Object& asset) override { return std::string(asset.As<Asset>()->AssetName()); }
};

TEST_F(ContentTest, AssetsReferToEachOtherAndWriteBackWhatWasRead) {
    // Each shop names the other, so one reference always points ahead to an asset not yet read. A
    // name may be short, as "deli", or the full path with the file.
    LoadContent({{"configs/shops.jsonc", R"({ "$assets": {
        "bar": { "$type": "Shop", "Owner": "Calm|Angry", "Rival": "deli", "Debts": { "deli": "Infinity", "bar": 2 },
                 "Rules": [ { "$type": "Limit", "Most": 0.1 }, "Limit" ] },
        "deli": { "$type": "Shop", "Rival": "configs/shops/bar" } } })"}});
    const Shop& bar = GameContent().Get<Shop>("bar");
    EXPECT_EQ(bar.Rival->Rival, &bar);
    EXPECT_THAT(GameContent().All<Shop>(), testing::ElementsAre(&bar, bar.Rival));

    const std::shared_ptr<Shop> copy = Clone(bar);
    EXPECT_NE(copy->Rules[0], bar.Rules[0]);
    // The rule given as just "Limit" has the defaults of its class, hence 0.0. Infinity has no
    // number form in JSON and is written as a string.
    EXPECT_EQ(NamingWriter().WriteRecord(Shop::StaticType(), copy.get()).Dump(),
              R"({"Floors":1,"Owner":3,"Rival":"deli","Rules":[{"$type":"content_test::Limit","Most":0.1},)"
              R"({"$type":"content_test::Limit","Most":0.0}],"Debts":{"deli":"Infinity","bar":2.0}})");
    EXPECT_EQ(EnumName(bar.Rival->Owner), "None");
}

TEST_F(ContentTest, AWiredMethodReachesTheCopy) {
    LoadContent({{"templates/door.jsonc", R"({ "Door": { "OnKnock": { "Target": ":Door", "Method": "Open" } },
                                              "children": [ { "name": "knob" } ] })"}});
    const Door& original = *GameContent().Template("door").GetComponent<Door>();
    const Door& door = Instantiate(original);
    // ":Door" means the Door on the same object. After copying, the call must point to the copy
    // and leave the template closed.
    door.OnKnock.Invoke();
    EXPECT_TRUE(door.IsOpen && !original.IsOpen);
}

TEST_F(ContentTest, ReuseExpandsToPlainJson) {
    LoadContent({{"constants/theme.jsonc", R"({ "gap": 4 })"},
                 {"templates/row.jsonc", R"({ "params": { "icon": null, "width": 10 }, "size": "=$width / $gap",
                    "children": [ { "name": "icon", "when": "$icon" }, { "name": "body", "slot": true } ] })"}});
    // With the default width the size is 10 / 4 = 2.5. An icon of null fails its "when" and
    // disappears, children go into the slot, and "with" merges into the child of that name. In the
    // nested repeat $n is the index and $nItem the value, so 1 + 1 == 2 drops "b1".
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "r": { "use": "row", "children": [ { "name": "x" } ] } })",
         R"({"r":{"size":2.5,"children":[{"name":"body","children":[{"name":"x"}]}]}})"},
        {R"({ "use": "row", "icon": "a", "width": 8, "with": { "icon": { "tag": "t" } } })",
         R"({"size":2,"children":[{"name":"icon","tag":"t"},{"name":"body","slot":true}]})"},
        {R"([ { "repeat": ["a", "b"], "as": "n", "each": [ { "repeat": 2, "unless": "=$n + $i == 2", "id": "${nItem}${i}" } ] } ])",
         R"([{"id":"a0"},{"id":"a1"},{"id":"b0"}])"},
        {R"([ "=1 + 2 * -3", "=max(1, $gap) >= 4 ? 'yes' : 'no'", "$$5" ])", R"([-5,"yes","$5"])"},
        {R"({ "list": [ { "each": [1, 2] }, 3 ], "plain": [ { "a": "b" } ] })",
         R"({"list":[1,2,3],"plain":[{"a":"b"}]})"},
    };
    for (const auto& [source, expanded] : cases) {
        EXPECT_EQ(GameContent().Expand(Json::Parse(source)).Dump(), expanded);
    }
    // What expanded to itself once expands as it is now after a change.
    Json changed = Json::Parse(R"({ "a": { "b": 1 } })");
    EXPECT_EQ(GameContent().Expand(changed).Dump(), R"({"a":{"b":1}})");
    // The change is made one level down, so a remembered result for the outer object must not be
    // used again.
    changed.Find("a")->Set("b", "=$gap");
    EXPECT_EQ(GameContent().Expand(changed).Dump(), R"({"a":{"b":4}})");
}

// The load expands a file that uses another once, in its search for assets, and hands that to the model that names it.
TEST_F(ContentTest, AModelThatUsesAnotherReadsTheSameDuringTheLoadAndAfter) {
    LoadContent({{"models/block.jsonc", R"({ "params": { "height": 1 }, "box": [1, "$height", 1] })"},
                 {"models/tower.jsonc", R"({ "use": "models/block", "height": 3, "at": [0, 1, 0] })"},
                 {"scenes/yard.jsonc", R"({ "children": [ { "name": "a", "MeshRenderer": { "Model": "models/tower" } },
                                                          { "name": "b", "MeshRenderer": { "Model": "models/tower" } } ] })"}});
    const Json fresh = GameContent().ExpandUse(Json("models/tower"));
    EXPECT_EQ(fresh.Dump(), GameContent().Expand(Json::Parse(R"({ "use": "models/tower" })")).Dump());
    // The height of 3 replaces the default of 1, and the params themselves leave no trace in the
    // result. Keys of the used file come before those of the user.
    EXPECT_EQ(fresh.Dump(), R"({"box":[1,3,1],"at":[0,1,0]})");
    SceneObject& yard = GameContent().Template("scenes/yard");
    // Both objects name the same model, and the second must read it as completely as the first.
    for (const char* name : {"a", "b"}) {
        const ModelRef& model = yard.Find(name)->GetComponent<MeshRenderer>()->Model;
        EXPECT_EQ(model.ToJson().AsString(), "models/tower");
        EXPECT_EQ(model.GetMesh().Max.y - model.GetMesh().Min.y, 3);
    }
}

TEST_F(ContentTest, BrokenContentNamesTheFileTheLineAndWhatWasExpected) {
    // An object with many keys, since duplicates must be found at that size too. The names m0 to
    // m39 are no fields of Shop, so the duplicate has to be reported before fields are matched.
    std::string manyMembers = R"({ "$type": "Shop")";
    for (int i = 0; i < 40; ++i) {
        manyMembers += Format(R"(, "m{0}": 1)", i);
    }
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.jsonc", R"({ "$type": "Shop", "Floors": 1, "Floors": 2 })", "the key \"Floors\" is given twice"},
        {"a.jsonc", manyMembers + R"(, "m3": 2 })", "the key \"m3\" is given twice"},
        {"a.jsonc", "{ \"$type\": \"Shop\",\n\"Floors\": 1.5\n}", ":2: expected a whole number"},
        {"a.jsonc", "{ \"$type\": \"Shop\",\n\n\"Flors\": 1 }", ":3: content_test::Shop has no field \"Flors\""},
        {"a.jsonc", R"({ "$type": "Shop", "Rival": "b" })", "there is no content_test::Shop named \"b\""},
        {"a.jsonc", R"({ "$type": "Shop", "Rules": [ "Door" ] })", "expected a class of content_test::IRule"},
        {"a.jsonc", R"({ "$type": "Shop", "Owner": "Sad" })", "expected one of None, Calm, Angry"},
        {"a.jsonc", R"({ "$type": "Shop", "Floors": 0 })", "needs a floor"},
        {"a.jsonc", R"({ "$type": "Shop", )", "syntax error"},
        {"a.jsonc", std::string(1000, '['), "nested too deeply"},
        {"scenes/a.jsonc", R"({ "children": [ { "Door": {} } ] })", "needs \"Knob\""},
        {"scenes/a.jsonc", R"({ "Dor": {} })", "expected a class of component"},
        {"scenes/a.jsonc", R"({ "use": "scenes/a" })", "ends up using itself"},
    };
    for (const auto& [file, text, message] : cases) {
        // A new Content for each case, so that nothing from a failed load reaches the next one.
        Content content;
        content.AddFile(file, text);
        EXPECT_THAT([&] { content.Load(); }, ThrowsMessage<ContentError>(testing::AllOf(
                                                 HasSubstr("content/" + file + ":"), HasSubstr(message))));
    }
}

}  // namespace content_test
}  // namespace cr
