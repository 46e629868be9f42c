#include "engine/localization/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace cr {

class Texts : public EngineTest {
protected:
    Texts() {
        GameContent().AddFile("texts/english/shop.jsonc", R"({ "Shop/Title": "Shop", "Shop/Buy": "Buy" })");
        GameContent().AddFile("texts/french/shop.jsonc", R"({ "Shop/Title": "Boutique" })");
    }
};

TEST_F(Texts, FollowTheLanguageAndFallBackToEnglish) {
    GameContent().Load();
    Localization& localization = System<Localization>();
    EXPECT_THAT(localization.Languages(), testing::ElementsAre("English", "French"));

    localization.SetCurrentLanguage("French");
    localization.SetCurrentLanguage("Latin");
    EXPECT_EQ(Format("{0}!", LocalizedString{"Shop/Title"}), "Boutique!");
    EXPECT_EQ(Translate("Shop/Title", "English"), "Shop");
    EXPECT_EQ(Translate("Shop/Buy"), "Buy");
}

TEST_F(Texts, ADuplicateOrUnknownTermIsALoadErrorWithItsPlace) {
    const auto failsAt = [](const char* place) {
        return testing::ThrowsMessage<ContentError>(testing::HasSubstr(place));
    };
    GameContent().AddFile("texts/english/store.jsonc", "{\n\"Shop/Buy\": \"Get\" }");
    EXPECT_THAT([] { GameContent().Load(); }, failsAt("texts/english/store.jsonc:2"));

    GameContent().AddFile("texts/english/store.jsonc", "{}");
    EXPECT_THAT([] { LocalizedString::FromJson(Json::Parse("\"Shop/Sell\"", "shop.jsonc")); }, failsAt("shop.jsonc:1"));
}

}  // namespace cr
