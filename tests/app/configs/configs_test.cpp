/*
 * Loads small JSON contents and checks how configs and their parts are looked up and how a save
 * refers to them. Load writes the content, binds ConfigProvider and initializes the services,
 * after which GetConfig answers by class. The same objects can also be reached by name through
 * GameContent and ConfigDictionary, so several tests compare addresses. The last test runs a
 * record through ConfigJsonConverter in both directions.
 */
#include "app/configs/config_parts.h"
#include "app/configs/config_provider.h"
#include "app/saves/config_json_converter.h"
#include "support/engine_test.h"

namespace cr {

namespace {

class GadgetConfig : public ConfigBase {
    REFLECTED(GadgetConfig, ConfigBase)

public:
    CompositeConfig Parts;
};
DESCRIBE(GadgetConfig) {
    FIELD(Parts);
}

class ShelfConfig : public ConfigBase {
    REFLECTED(ShelfConfig, ConfigBase)
};
DESCRIBE(ShelfConfig) {}

// Gadget points at a shared config, which a save names by its Guid, while Price is owned by the
// record and saved whole with its type.
struct GadgetRecord {
    RECORD(GadgetRecord)

    const GadgetConfig* Gadget = nullptr;
    std::shared_ptr<parts::Int> Price;
};
DESCRIBE(GadgetRecord) {
    FIELD(Gadget);
    FIELD(Price);
}

class ConfigsTest : public EngineTest {
protected:
    // With a collection, services find by class only the configs that it lists.
    void Load(const std::string& gadgets, const std::string& collection = {}) {
        if (!collection.empty()) {
            GameContent().AddFile("configs/ConfigCollection.jsonc",
                                  R"({ "$type": "ConfigCollection", "Configs": [)" + collection + "] }");
        }
        // Errors in the content may surface here or in Initialize below; both run inside Load, so
        // the tests of refused content wrap the whole call.
        LoadContent({{"configs/gadgets.jsonc", R"({ "$assets": {)" + gadgets + "} }"},
                     {"texts/english/gadgets.jsonc", R"({ "Gadgets/Lamp": "Lamp" })"}});
        _engine->Services().Bind<ConfigProvider>();
        _engine->Services().Initialize();
    }
};

TEST_F(ConfigsTest, ConfigsAndPartsAreFoundByTheirExactClassOnly) {
    // A part is written either as an object with its $type and fields or, like FirstFree, as its
    // bare name.
    Load(
        R"("lamp": { "$type": "GadgetConfig", "Parts": [{ "$type": "Name", "Value": "Gadgets/Lamp" }, "FirstFree"] })");
    const CompositeConfig& config = GetConfig<GadgetConfig>().Parts;
    EXPECT_EQ(config.Get<parts::Name>().ToString(), "Lamp");
    EXPECT_TRUE(config.TryGet<parts::FirstFree>());
    EXPECT_FALSE(config.TryGet<LocalizedText>());
    // Get throws for a part that is not there, where TryGet gives an empty result. Asking for
    // ConfigBase throws too, although GadgetConfig derives from it.
    EXPECT_THROW(config.Get<parts::Sale>(), Error);
    EXPECT_THROW(GetConfig<ConfigBase>(), Error);
}

TEST_F(ConfigsTest, WithACollectionOnlyTheConfigsItListsAreFoundByClass) {
    Load(R"("lamp": { "$type": "GadgetConfig" }, "shelf": { "$type": "ShelfConfig" })", R"("lamp")");
    EXPECT_EQ(&GetConfig<GadgetConfig>(), &GameContent().Get<GadgetConfig>("lamp"));
    EXPECT_THAT([] { GetConfig<ShelfConfig>(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("ShelfConfig")));
    // A config that the collection leaves out is still loaded and can be found by its name.
    EXPECT_EQ(GetConfig<ConfigDictionary>().Find<ShelfConfig>("shelf"), &GameContent().Get<ShelfConfig>("shelf"));
}

TEST_F(ConfigsTest, ACollectionWithTwoConfigsOfOneClassIsRefused) {
    EXPECT_THAT([this] { Load(R"("a": { "$type": "ShelfConfig" }, "b": { "$type": "ShelfConfig" })", R"("a", "b")"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("two configs of the class")));
}

TEST_F(ConfigsTest, TwoConfigsThatASaveCouldNotTellApartAreRefused) {
    // The lamp has no Guid, so its name stands in for one and clashes with the Guid of the torch.
    EXPECT_THROW(Load(R"("lamp": { "$type": "GadgetConfig" }, "torch": { "$type": "GadgetConfig", "Guid": "lamp" })"),
                 ContentError);
}

TEST_F(ConfigsTest, ASaveNamesConfigsByGuidAndSubclassesByType) {
    Load(R"("lamp": { "$type": "GadgetConfig", "Guid": "L1" })");
    ConfigJsonConverter converter(GetConfig<ConfigDictionary>());
    const auto read = [&](const std::string& text) {
        GadgetRecord record;
        converter.ReadRecord(Json::Parse(text), GadgetRecord::StaticType(), &record);
        return record;
    };
    // The text must come back letter for letter, so it keeps the writer's field order and has no
    // spaces between members.
    const std::string text = R"({"Gadget":"L1","Price":{"$type":"cr.parts+Sale, CopperRow","Value":5}})";
    const GadgetRecord record = read(text);
    EXPECT_EQ(record.Gadget, &GetConfig<GadgetConfig>());
    EXPECT_EQ(converter.WriteRecord(GadgetRecord::StaticType(), &record).Dump(), text);

    // An unknown Guid reads as null rather than failing, unlike the wrong or unknown types below,
    // which throw.
    EXPECT_EQ(read(R"({"Gadget":"retired"})").Gadget, nullptr);
    EXPECT_THROW(read(R"({"Price":{"$type":"cr.parts+Float, CopperRow"}})"), ContentError);
    EXPECT_THROW(read(R"({"Price":{"$type":"cr.Nothing, CopperRow"}})"), ContentError);
}

}  // namespace

}  // namespace cr
