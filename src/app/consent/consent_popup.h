#pragma once

#include "engine/scene/component.h"

namespace cr {

class Button;
class Label;
struct ConsentTexts;

// The consent dialog. It stays until the player accepts, and opens the terms and the privacy policy that the
// consent settings name.
class ConsentPopup : public Component {
    REFLECTED(ConsentPopup, Component)

public:
    void Fill(const ConsentTexts& texts);
    bool IsAccepted() const { return _isAccepted; }

private:
    void OnEnabled() override;
    void OnDisabled() override { _disposable.Dispose(); }

    Handle<Label> _header;
    Handle<Label> _description;
    Handle<Label> _terms;
    Handle<Button> _termsButton;
    Handle<Label> _privacy;
    Handle<Button> _privacyButton;
    Handle<Label> _accept;
    Handle<Button> _acceptButton;
    bool _isAccepted = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
