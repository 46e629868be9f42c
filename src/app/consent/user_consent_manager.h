#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/consent/user_consent_context.h"
#include "engine/frame/engine.h"

namespace cr {

class IConsentPlatform;
class UserConsentLocalization;
class UserConsentSettings;

// Asks the player for consent before any start-up work runs, through the steps that the settings list, and lets the
// settings window ask again. Its settings and texts are the assets "UserConsentSettings" and
// "UserConsentLocalization"; the answers outlive the run in the preferences.
class UserConsentManager : public EngineSystem {
public:
    static constexpr int VersionMajor = 1;
    static constexpr int VersionMinor = 0;
    static constexpr int VersionPatch = 0;

    // Made on first use, once per game. Throws when the settings are missing.
    static UserConsentManager& Instance() { return System<UserConsentManager>(); }
    UserConsentManager();
    ~UserConsentManager() override;

    // Runs the platform's start and then every step that is ready, and calls back when all are done. It returns at
    // once.
    void StartFlow(std::function<void()> onComplete);
    bool GdprConsent() const { return _context.GdprConsent(); }

    // For the settings window.
    bool NeedShowCmpButton() const;
    Task<> ShowCmpFromSettings();
    // A language code changes the dialog's language first. From the settings, accepting only closes it.
    static Task<> ShowGdprDialog(bool fromSettings, std::string languageCode);
    // Shows the terms or the privacy policy that a link of the settings names, under the title.
    void ShowDocument(std::string_view title, const std::string& link) const;

    // For the steps.
    const UserConsentSettings& Settings() const { return *_settings; }
    UserConsentContext& Context() { return _context; }
    IConsentPlatform& Platform() { return *_platform; }
    bool IsInCmpRegion(const std::string& countryCode) const;
    void ApplyConsents(const std::vector<ServiceConsent>& consents);
    // With the manager's prefix.
    static void Log(std::string_view message);

private:
    Task<> Flow(std::function<void()> onComplete);
    Task<> ShowDialog(bool fromSettings, std::string languageCode);

    const UserConsentSettings* _settings = nullptr;
    UserConsentLocalization* _localization = nullptr;
    UserConsentContext _context;
    std::unique_ptr<IConsentPlatform> _platform;
};

}  // namespace cr
