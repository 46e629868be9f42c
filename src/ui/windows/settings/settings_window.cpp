/*
 * Connects the settings window's toggles and buttons to the setting manager and the consent
 * manager. Initialize loads the current values into the toggles and hooks up the listeners, each
 * tied to _disposable so that they are released together. A toggle change goes to the setting
 * manager at once, with no separate confirm step in the window.
 */
#include "ui/windows/settings/settings_window.h"

#include "app/consent/user_consent_manager.h"
#include "app/consent/user_consent_settings.h"
#include "app/settings/i_setting_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/host/host.h"
#include "engine/localization/localized_string.h"

namespace cr {

DESCRIBE(SettingsWindow) {
    FIELD(_musicToggle);
    FIELD(_audioToggle);
    FIELD(_autoTuningToggle);
    FIELD(_privacyButton);
    FIELD(_termOfUsButton);
    FIELD(_consentButton);
    FIELD(_userConsentSettings).Required();
}

void SettingsWindow::Initialize() {
    Bind(*_musicToggle, _settingManager->IsMusicOn(), &ISettingManager::SetIsMusicOn);
    Bind(*_audioToggle, _settingManager->IsSoundOn(), &ISettingManager::SetIsSoundOn);
    Bind(*_autoTuningToggle, _settingManager->IsAutoChangeResolution(), &ISettingManager::SetIsAutoChangeResolution);
    _privacyButton->Clicked.AddListener(this, &SettingsWindow::ShowPrivacy).AddTo(_disposable);
    _termOfUsButton->Clicked.AddListener(this, &SettingsWindow::ShowTerms).AddTo(_disposable);
    _consentButton->Clicked.AddListener(this, &SettingsWindow::ShowConsent).AddTo(_disposable);
    // The button shows only if the consent manager calls for it, which is asked anew at each
    // Initialize.
    _privacyButton->GetObject().SetActive(UserConsentManager::Instance().NeedShowCmpButton());
}

void SettingsWindow::Bind(Toggle& toggle, bool isOn, void (ISettingManager::*set)(bool)) {
    // Set silently and before listening, so that showing the stored value is not taken for a
    // change and written back.
    toggle.SetOnSilently(isOn);
    toggle.ValueChanged.AddListener(this, [this, set](bool on) { ((*_settingManager).*set)(on); }).AddTo(_disposable);
}

void SettingsWindow::ShowPrivacy() {
    // Without a network the press does nothing.
    if (Engine::Current().GetHost().IsNetworkReachable()) {
        UserConsentManager::Instance().ShowCmpFromSettings();
    }
}

void SettingsWindow::ShowTerms() {
    UserConsentManager::Instance().ShowDocument(Translate("Settings/Terms"), _userConsentSettings->termsLink);
}

void SettingsWindow::ShowConsent() {
    UserConsentManager::ShowGdprDialog(true, "");
}

}  // namespace cr
