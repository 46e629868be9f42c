#pragma once

#include <optional>
#include <string>

#include "app/consent/i_consent_platform.h"

namespace cr {

class Preferences;

// What is known of the player's consent: the answers, kept in the preferences, and what happened in this run.
class UserConsentContext {
public:
    static constexpr const char* GdprKey = "cons";
    static constexpr const char* AttKey = "consatt";
    static constexpr const char* CmpKey = "conscmp";

    bool HasGdprAnswer() const;
    bool GdprConsent() const;
    // Withdrawing forgets the answer, so that the dialog comes again.
    void SetGdprConsent(bool consent);
    bool IsAttAnswered() const;
    bool WasCmpShownBefore() const;
    void SetCmpShown();

    // This run.
    bool IsGdprShown = false;
    bool IsCmpShown = false;
    bool IsAttShown = false;
    std::optional<ConsentReadyStatus> ReadyStatus;
    std::optional<std::string> InitError;

private:
    static Preferences& Store();
};

}  // namespace cr
