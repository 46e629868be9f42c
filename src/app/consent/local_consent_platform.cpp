/*
 * Plays the consent platform with the game's own popup and the preferences. Start must come first:
 * it finds the configuration and builds the status from the stored answers. Both ShowFirstLayer
 * and ShowSettings then run Ask, which waits for the popup, stores the grants and refreshes the
 * status.
 */
#include "app/consent/local_consent_platform.h"

#include "app/consent/consent_popup.h"
#include "app/consent/user_consent_localization.h"
#include "app/consent/user_consent_settings.h"
#include "engine/core/text.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {
namespace {

Preferences& Store() {
    return Engine::Current().GetHost().Preferences();
}

// The answers as they were last given: "Ads=1,Analytics=0".
std::vector<ServiceConsent> StoredAnswers(const ConsentPlatformConfig& config) {
    std::vector<ServiceConsent> consents;
    const std::vector<std::string> answers = SplitText(Store().GetString(LocalConsentPlatform::AnswersKey), ',');
    for (const std::string& service : config.Services) {
        // Compares whole entries: from "Ads=1,Analytics=0" Ads is granted and Analytics is not. A
        // service without an entry counts as denied.
        consents.push_back({service, std::ranges::find(answers, service + "=1") != answers.end()});
    }
    return consents;
}

}  // namespace

DESCRIBE(ConsentPlatformConfig) {
    FIELD(Services).Required();
}

Task<> LocalConsentPlatform::Start(std::string settingsId) {
    _config = GameContent().Find<ConsentPlatformConfig>(settingsId);
    if (!_config) {
        _error = "There are no consent platform settings " + settingsId;
        return {};
    }
    // Whether to ask depends on the key being there, not on what the answers say.
    _status = ConsentReadyStatus{.ShouldCollectConsent = !Store().HasKey(AnswersKey),
                                 .ServiceConsents = StoredAnswers(*_config)};
    return {};
}

Task<std::vector<ServiceConsent>> LocalConsentPlatform::Ask() {
    // Start sets _status together with _config, so this check also covers the dereferences of
    // _status below.
    Require(_config != nullptr, "The consent platform is asked before it has started");
    Handle<ConsentPopup> popup = Instantiate(*_settings.consentPopup);
    popup->GetObject().KeepAcrossScenes();
    popup->Fill(_localization.Current());
    co_await Until([popup] { return !popup || popup->IsAccepted(); });
    // The popup was destroyed without an accept, so nothing is stored and the earlier consents are
    // returned.
    if (!popup) {
        co_return _status->ServiceConsents;
    }
    DestroyObjectOf(popup.Get());
    std::string answers;
    for (const std::string& service : _config->Services) {
        // The comma goes before each entry but the first: "Ads=1,Analytics=1".
        answers += (answers.empty() ? "" : ",") + service + "=1";
    }
    Store().SetString(AnswersKey, answers);
    _status->ServiceConsents = StoredAnswers(*_config);
    _status->ShouldCollectConsent = false;
    co_return _status->ServiceConsents;
}

}  // namespace cr
