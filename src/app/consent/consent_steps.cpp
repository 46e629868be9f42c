/*
 * Carries out the steps that UserConsentManager awaits one after another. They share the manager's
 * context: InitStep writes the platform's status or error there, and CmpStep and SettingsCmpStep
 * depend on that status. A step that has nothing to do simply ends, which lets the flow go on to
 * the next.
 */
#include "app/consent/consent_steps.h"

#include <algorithm>

#include "app/consent/user_consent_manager.h"
#include "app/consent/user_consent_settings.h"
#include "engine/core/format.h"
#include "engine/frame/engine.h"

namespace cr {
namespace {

// The tracking question exists on one kind of phone only, which this build is not.
constexpr std::string_view PlatformName =
#if defined(__ANDROID__)
    "Android";
#elif defined(_WIN32)
    "Windows";
#elif defined(__APPLE__)
    "macOS";
#else
    "Linux";
#endif

}  // namespace

DESCRIBE(BaseStep) {}
DESCRIBE(InitStep) {}
DESCRIBE(GdprStep) {}
DESCRIBE(CmpStep) {
    FIELD(_timeoutSeconds);
}
DESCRIBE(AttStep) {}
DESCRIBE(PrewarmedAttStep) {}
DESCRIBE(SettingsCmpStep) {}

Task<> InitStep::DoStep() {
    UserConsentManager& manager = UserConsentManager::Instance();
    co_await manager.Platform().Start(manager.Settings().settingsId);
    // This is a copy of the platform's status. ApplyConsents later changes the copy in the
    // context, not the platform's own.
    manager.Context().ReadyStatus = manager.Platform().Status();
    manager.Context().InitError = manager.Platform().Error();
}

Task<> GdprStep::DoStep() {
    if (UserConsentManager::Instance().Context().HasGdprAnswer()) {
        UserConsentManager::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    // False marks the start flow, where accepting stores the answer; the empty language code keeps
    // the dialog's current language.
    co_await UserConsentManager::ShowGdprDialog(false, {});
}

Task<> CmpStep::DoStep() {
    UserConsentManager& manager = UserConsentManager::Instance();
    UserConsentContext& context = manager.Context();
    // Unscaled time keeps running when game time is slowed or paused. Starting at 5 with the
    // default of 20, the wait gives up at 25.
    const double deadline = Time().UnscaledNow + _timeoutSeconds;
    // Whichever comes first ends the wait: a status, an error or the deadline. The checks below
    // tell them apart, and the status must be present before it is dereferenced.
    co_await Until([&] { return context.ReadyStatus || context.InitError || Time().UnscaledNow >= deadline; });
    if (context.InitError) {
        co_return;
    }
    if (!context.ReadyStatus) {
        UserConsentManager::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    const ConsentReadyStatus& status = *context.ReadyStatus;
    UserConsentManager::Log(
        Format("Should collect consent: {0}, player's country: {1}", status.ShouldCollectConsent, status.CountryCode));
    // A player who has seen the screen before passes whatever the country. For others an empty
    // country code counts as outside the regions, so they are skipped.
    if (!context.WasCmpShownBefore() && !manager.IsInCmpRegion(status.CountryCode)) {
        UserConsentManager::Log("Skip CMP step! User region is not in CMP regions: " + status.CountryCode);
        co_return;
    }
    if (!status.ShouldCollectConsent) {
        co_return;
    }
    UserConsentManager::Log("Waiting for CMP consent.");
    const std::vector<ServiceConsent> consents = co_await manager.Platform().ShowFirstLayer();
    UserConsentManager::Log("Waiting for CMP consent is done.");
    manager.ApplyConsents(consents);
    // The flag covers this run; SetCmpShown writes the preferences, which lets later runs pass the
    // region check above.
    context.IsCmpShown = true;
    context.SetCmpShown();
}

bool AttStep::IsStepReadyToDo() const {
    return !UserConsentManager::Instance().Context().IsAttAnswered();
}

Task<> AttStep::DoStep() {
    UserConsentManager::Log(Format("ATT dialog is ignored on {0}", PlatformName));
    return {};
}

bool SettingsCmpStep::IsStepReadyToDo() const {
    return UserConsentManager::Instance().Context().ReadyStatus.has_value();
}

Task<> SettingsCmpStep::DoStep() {
    // The flag stays set while the screen is awaited, so a second call in that time ends at once
    // and opens nothing.
    if (_isShowing) {
        UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    UserConsentManager::Log("Show CMP not from start flow!");
    _isShowing = true;
    UserConsentManager& manager = UserConsentManager::Instance();
    const std::vector<ServiceConsent> consents = co_await manager.Platform().ShowSettings();
    _isShowing = false;
    manager.ApplyConsents(consents);
}

}  // namespace cr
