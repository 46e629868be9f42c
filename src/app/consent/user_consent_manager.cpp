/*
 * Runs the consent flow and holds what its steps share: settings, texts, context and platform.
 * StartFlow awaits the init step, then the listed steps in order, and calls back at the end. Steps
 * reach back through Instance to show dialogs and to hand over consents, which land in the context
 * that the settings window's questions read.
 */
#include "app/consent/user_consent_manager.h"

#include <algorithm>

#include "app/consent/consent_popup.h"
#include "app/consent/consent_steps.h"
#include "app/consent/document_popup.h"
#include "app/consent/local_consent_platform.h"
#include "app/consent/user_consent_localization.h"
#include "app/consent/user_consent_settings.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/window/desktop.h"

namespace cr {
namespace {

constexpr std::string_view Prefix = "[User Consent Manager] ";

std::string Upper(std::string text) {
    // The unsigned char matters: toupper is undefined for negative values, which a plain char can
    // hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

UserConsentManager::UserConsentManager() {
    _settings = GameContent().Find<UserConsentSettings>("UserConsentSettings");
    if (!_settings) {
        throw Error("[User Consent Manager] Can't find User Consent Settings under Resources folder!");
    }
    _localization = &GameContent().Get<UserConsentLocalization>("UserConsentLocalization");
    const auto has = [this](auto isKind) { return std::ranges::any_of(_settings->steps, isKind); };
    // Looks for the kinds of step, not their order. A missing one is only logged, and the flow
    // still runs with the steps there are.
    if (!has([](const auto& step) { return step->template Is<GdprStep>(); }) ||
        !has([](const auto& step) { return step->template Is<CmpStep>(); })) {
        cr::Log::Error(
            "[User Consent Manager] Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
    }
    // The platform keeps references to both assets, so they must be found before it is made.
    _platform = std::make_unique<LocalConsentPlatform>(*_settings, *_localization);
    Log(Format("{0}.{1}.{2} version initialized!", VersionMajor, VersionMinor, VersionPatch));
}

UserConsentManager::~UserConsentManager() = default;

void UserConsentManager::StartFlow(std::function<void()> onComplete) {
    // The task is not kept, so the caller learns of the end only through onComplete.
    Flow(std::move(onComplete));
}

Task<> UserConsentManager::Flow(std::function<void()> onComplete) {
    if (_settings->initStep) {
        co_await _settings->initStep->DoStep();
    }
    for (const std::shared_ptr<BaseStep>& step : _settings->steps) {
        // Readiness is asked when the step's turn comes, so it can depend on what earlier steps
        // did.
        if (step->IsStepReadyToDo()) {
            co_await step->DoStep();
        } else {
            Log(Format("{0} is skipped!", step->GetType().Name()));
        }
    }
    Log("Consent flow finished!");
    onComplete();
}

bool UserConsentManager::NeedShowCmpButton() const {
    // Without a status, or with no services to decide on, the platform's screen has nothing to
    // offer.
    if (!_context.ReadyStatus || _context.ReadyStatus->ServiceConsents.empty()) {
        return false;
    }
    // A player who has seen the screen keeps the button even when the country code is empty or no
    // longer listed.
    return _context.WasCmpShownBefore() || IsInCmpRegion(_context.ReadyStatus->CountryCode);
}

Task<> UserConsentManager::ShowCmpFromSettings() {
    if (_settings->settingsCmpStep) {
        co_await _settings->settingsCmpStep->DoStep();
    }
}

void UserConsentManager::ShowDocument(std::string_view title, const std::string& link) const {
    if (IsWebAddress(link)) {
        OpenWebAddress(link);
        return;
    }
    Handle<DocumentPopup> popup = Instantiate(*_settings->documentPopup);
    // It may be read while the first location loads behind it.
    popup->GetObject().KeepAcrossScenes();
    // A link that is not a web address is read as the path of a content file.
    popup->Fill(title, GameContent().ReadText(link));
}

Task<> UserConsentManager::ShowGdprDialog(bool fromSettings, std::string languageCode) {
    return Instance().ShowDialog(fromSettings, std::move(languageCode));
}

Task<> UserConsentManager::ShowDialog(bool fromSettings, std::string languageCode) {
    if (!languageCode.empty()) {
        // The change outlasts this dialog: the platform's popup takes its texts from the same
        // asset.
        _localization->SetLanguage(languageCode);
    }
    Handle<ConsentPopup> popup = Instantiate(*_settings->consentPopup);
    // The dialog may be up while the first location loads behind it.
    popup->GetObject().KeepAcrossScenes();
    popup->Fill(_localization->Current());
    _context.IsGdprShown = true;
    Log("GDPR window is shown! Wait for confirmation");
    // Captures a copy of the handle. The wait also ends when the popup is destroyed elsewhere, and
    // then no consent is stored.
    co_await Until([popup] { return !popup || popup->IsAccepted(); });
    if (!popup) {
        co_return;
    }
    DestroyObjectOf(popup.Get());
    // From the settings the stored answer stays as it was; only the start flow writes it.
    if (!fromSettings) {
        _context.SetGdprConsent(true);
        Log("GDPR consent received!");
    }
}

bool UserConsentManager::IsInCmpRegion(const std::string& countryCode) const {
    // Both sides are put in upper case, so "de" matches a listed "DE". An empty code matches
    // nothing, even an empty entry in the list.
    return !countryCode.empty() && std::ranges::any_of(_settings->supportedCountryCodes, [&](const std::string& code) {
        return Upper(code) == Upper(countryCode);
    });
}

void UserConsentManager::ApplyConsents(const std::vector<ServiceConsent>& consents) {
    std::vector<std::string> answers;
    for (const ServiceConsent& consent : consents) {
        answers.push_back(consent.Service + (consent.IsGranted ? ": granted" : ": denied"));
    }
    Log(Format("CMP consents received {0}", JoinText(answers, ", ")));
    if (_context.ReadyStatus) {
        // Replaces the whole list instead of merging, so a service absent from the new consents is
        // gone from the status. An empty list makes NeedShowCmpButton false.
        _context.ReadyStatus->ServiceConsents = consents;
    }
}

void UserConsentManager::Log(std::string_view message) {
    cr::Log::Info(std::string(Prefix) + std::string(message));
}

}  // namespace cr
