/*
 * Drives the consent flow through its real popups by invoking their buttons, on content that Load
 * builds. UserConsentManager runs the configured steps and calls back when they are done, which
 * StartFlow counts in _completions. The tests advance frames with Step so that popups can close
 * and tasks can go on, then check the count, the "cons" preference and the logged messages. The
 * dialog, the settings screen and the terms document are covered, as are a missing document and a
 * missing step.
 */
#include "app/consent/consent_popup.h"
#include "app/consent/document_popup.h"
#include "app/consent/user_consent_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class ConsentTest : public EngineTest {
protected:
    // Both arguments are texts of JSON arrays, pasted into the config as they stand. The countries
    // are the regions in which the CMP step applies. Everything must go into one LoadContent call,
    // since the settings refer to the templates and to the terms file.
    void Load(const std::string& steps, const std::string& countries = R"(["DE"])") {
        const std::string labels = R"({ "name": "header", "Label": {} }, { "name": "description", "Label": {} },
            { "name": "termsButton", "Image": {}, "Button": {}, "children": [ { "name": "terms", "Label": {} } ] },
            { "name": "privacyButton", "Image": {}, "Button": {}, "children": [ { "name": "privacy", "Label": {} } ] },
            { "name": "acceptButton", "Image": {}, "Button": {}, "children": [ { "name": "accept", "Label": {} } ] })";
        LoadContent({{"templates/popup.jsonc",
                      R"({ "Canvas": {}, "ConsentPopup": {}, "children": [ )" + labels + "] }"},
                     {"templates/document.jsonc", R"({ "Canvas": {}, "DocumentPopup": { "CloseButtons": ["close"] },
                        "children": [ { "name": "title", "Label": {} }, { "name": "text", "Label": {} },
                                      { "name": "close", "Image": {}, "Button": {} } ] })"},
                     {"legal/terms.txt", "Play fair."},
                     {"configs/consent.jsonc", R"({ "$assets": {
                "UserConsentSettings": { "$type": "UserConsentSettings", "SettingsId": "cmp",
                  "TermsLink": "legal/terms.txt", "PrivacyLink": "https://p.example", "ConsentPopup": "@popup",
                  "DocumentPopup": "@document",
                  "SupportedCountryCodes": )" + countries +
                                                   R"(, "InitStep": "InitStep", "SettingsCmpStep": "SettingsCmpStep",
                  "Steps": )" + steps + R"( },
                "UserConsentLocalization": { "$type": "UserConsentLocalization", "Languages": [
                  { "LanguageCode": "en", "Header": "Before you play", "TermsButton": "Terms", "AcceptButton": "Accept" },
                  { "LanguageCode": "de", "Header": "Bevor du spielst", "AcceptButton": "Akzeptieren" } ] },
                "cmp": { "$type": "ConsentPlatformConfig", "Services": ["Ads", "Analytics"] } } })"}});
    }
    // The callback may run before StartFlow returns, when no step has to wait for the player.
    void StartFlow() {
        UserConsentManager::Instance().StartFlow([this] { ++_completions; });
    }
    // Null once the popup has closed. Header and Tap use the result unchecked, so they may be
    // called only while the dialog is open.
    static ConsentPopup* Popup() { return Scenes().FindComponent<ConsentPopup>(); }
    static std::string Header() { return Popup()->GetObject().Find("header")->GetComponent<Label>()->Text(); }
    // Invokes the click event directly, so neither the layout nor the pointer input takes part.
    static void Tap(std::string_view button) {
        Popup()->GetObject().Find(button)->GetComponent<Button>()->Clicked.Invoke();
    }
    static void Accept() { Tap("acceptButton"); }
    // The whole message has to match, not a part of it; only the manager's prefix is added here.
    bool Logged(const std::string& message) const {
        return std::ranges::find(_infos, "[User Consent Manager] " + message) != _infos.end();
    }

    int _completions = 0;
    std::vector<std::string> _infos;
    // Declared after _infos, so the listener is destroyed first and cannot write into a list that
    // is gone.
    LogListener _infoLog{[this](const LogEntry& entry) { _infos.push_back(entry.Message); },
                         LogListener::Printing::Muted};
};

TEST_F(ConsentTest, TheFlowWaitsForTheDialogAndThenAsksNoMore) {
    Load(R"(["GdprStep", "CmpStep", "AttStep"])");
    StartFlow();
    // Frames alone must not complete the flow; only the tap on the accept button does.
    Step(5);
    EXPECT_EQ(_completions, 0);
    EXPECT_EQ(Header(), "Before you play");
    EXPECT_FALSE(UserConsentManager::Instance().GdprConsent());
    Accept();
    Step(2);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(_host.Preferences().GetInt("cons"), 1);
    EXPECT_TRUE(UserConsentManager::Instance().GdprConsent());
    // The region of the simulated host is not in the default list of countries, so the flow passes
    // over the CMP step without a screen.
    EXPECT_TRUE(Logged("Skip CMP step! User region is not in CMP regions: "));
    EXPECT_TRUE(Logged("ATT dialog is ignored on Linux"));
    EXPECT_FALSE(UserConsentManager::Instance().NeedShowCmpButton());

    // Emptied so that the checks below can match only messages of the second run.
    _infos.clear();
    StartFlow();
    // No frame passes in between: with the consent stored, the flow completes inside StartFlow and
    // the count goes from 1 to 2.
    EXPECT_EQ(_completions, 2);
    EXPECT_TRUE(Logged("Found GDPR consent, skip the step."));
    EXPECT_TRUE(Logged("Consent flow finished!"));
}

TEST_F(ConsentTest, TheSettingsReopenTheScreensOnceAtATimeAndTheDialogInAnotherLanguage) {
    Load(R"(["GdprStep", "CmpStep"])");
    EXPECT_FALSE(UserConsentManager::Instance().NeedShowCmpButton());
    // A stored consent lets the flow pass the dialog, so the popup that Accept taps next belongs
    // to the settings.
    _host.Preferences().SetInt("cons", 1);
    StartFlow();
    const Task<> settings = UserConsentManager::Instance().ShowCmpFromSettings();
    // The first call is still waiting for an answer, so the second one ends at once and leaves
    // only a message.
    EXPECT_FALSE(UserConsentManager::Instance().ShowCmpFromSettings().IsRunning());
    EXPECT_TRUE(Logged("Another instance of settings is showing, or preparing to show!"));
    Accept();
    Step(2);
    EXPECT_TRUE(settings.IsFinished());
    EXPECT_TRUE(Logged("CMP consents received Ads: granted, Analytics: granted"));

    // With the key gone, the last check of this test can show that a dialog opened this way does
    // not store the consent.
    _host.Preferences().DeleteKey("cons");
    const Task<> dialog = UserConsentManager::ShowGdprDialog(true, "de");
    // The header is read without a step, as the popup already exists when the call returns.
    EXPECT_EQ(Header(), "Bevor du spielst");
    Accept();
    Step(2);
    EXPECT_TRUE(dialog.IsFinished());
    EXPECT_FALSE(_host.Preferences().HasKey("cons"));
}

TEST_F(ConsentTest, TheTermsThatShipWithTheGameOpenOverTheDialogAndCloseAgain) {
    Load(R"(["GdprStep", "CmpStep"])");
    StartFlow();
    Step(2);
    Tap("termsButton");
    Step(2);
    auto* document = Scenes().FindComponent<DocumentPopup>();
    ASSERT_NE(document, nullptr);
    // The title is the caption of the terms button from the localization, and the text is the
    // content of legal/terms.txt.
    EXPECT_EQ(document->GetObject().Find("title")->GetComponent<Label>()->Text(), "Terms");
    EXPECT_EQ(document->GetObject().Find("text")->GetComponent<Label>()->Text(), "Play fair.");
    document->GetObject().Find("close")->GetComponent<Button>()->Clicked.Invoke();
    Step(2);
    EXPECT_EQ(Scenes().FindComponent<DocumentPopup>(), nullptr);
    // Closing the document leaves the dialog beneath it open and the flow still waiting, so
    // accepting completes it as usual.
    ASSERT_NE(Popup(), nullptr);
    Accept();
    Step(2);
    EXPECT_EQ(_completions, 1);
}

TEST_F(ConsentTest, ALinkToAFileThatTheContentLacksStopsTheLoad) {
    // Unlike Load, this content has no legal/terms.txt. The privacy link is a web address and
    // needs no file, as Load shows.
    EXPECT_THROW(LoadContent({{"templates/popup.jsonc", R"({ "ConsentPopup": {} })"},
                              {"templates/document.jsonc", R"({ "DocumentPopup": {} })"},
                              {"configs/consent.jsonc", R"({ "$assets": {
                "UserConsentSettings": { "$type": "UserConsentSettings", "SettingsId": "cmp",
                  "TermsLink": "legal/terms.txt", "PrivacyLink": "https://p.example", "ConsentPopup": "@popup",
                  "DocumentPopup": "@document", "InitStep": "InitStep", "Steps": [] } } })"}}),
                 ContentError);
}

TEST_F(ConsentTest, TheStepsThatTheFlowNeedsAreCheckedWhenItIsMade) {
    Load(R"(["AttStep"])");
    // The first call of Instance makes the manager, which checks the steps. The problem is logged
    // as an error and not thrown.
    UserConsentManager::Instance();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't find GDPR or CMP step")));
}

}  // namespace
}  // namespace cr
