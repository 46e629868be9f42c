/*
 * Loads small English and French text files and checks how a term becomes text: in the current
 * language, else in English, with a plural for counts. The fixture adds files but leaves loading
 * to the tests, which may add files of their own first.
 */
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
    // No file has Latin, so this call changes nothing and French stays current.
    localization.SetCurrentLanguage("Latin");
    EXPECT_EQ(Format("{0}!", LocalizedString{"Shop/Title"}), "Boutique!");
    EXPECT_EQ(Translate("Shop/Title", "English"), "Shop");
    // French lacks this term, so the English text is given.
    EXPECT_EQ(Translate("Shop/Buy"), "Buy");
}

// One of a thing takes its term, any other count the term's plural where the language has one.
TEST_F(Texts, ACountedThingTakesItsPluralForAnyCountButOne) {
    GameContent().AddFile(
        "texts/english/heroes.jsonc",
        R"({ "Tokens/Vito": "Vito token", "Tokens/Vito/Plural": "Vito tokens", "Tokens/Mae": "Mae token" })");
    GameContent().Load();
    struct Case {
        const char* term;
        long long count;
        const char* text;
    };
    // Mae has no plural term, so three of them read as one does. Zero takes the plural.
    for (const Case& c : {Case{"Tokens/Vito", 1, "Vito token"}, Case{"Tokens/Vito", 10, "Vito tokens"},
                          Case{"Tokens/Vito", 0, "Vito tokens"}, Case{"Tokens/Mae", 3, "Mae token"}}) {
        EXPECT_EQ(TranslateCounted(c.term, c.count), c.text) << c.term << " x" << c.count;
    }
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
