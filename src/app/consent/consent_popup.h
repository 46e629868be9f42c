#pragma once

#include "engine/scene/component.h"

namespace cr {

class Button;
class Label;
struct ConsentTexts;

// The consent dialog. It stays until the player accepts.
class ConsentPopup : public Component {
    REFLECTED(ConsentPopup, Component)

public:
    void Fill(const ConsentTexts& texts, const std::string& termsLink, const std::string& privacyLink);
    bool IsAccepted() const { return _isAccepted; }

private:
    void OnEnabled() override;
    void OnDisabled() override { _disposable.Dispose(); }

    Handle<Label> _header;
    Handle<Label> _description;
    Handle<Label> _terms;
    Handle<Label> _termsLink;
    Handle<Label> _privacy;
    Handle<Label> _privacyLink;
    Handle<Label> _accept;
    Handle<Button> _acceptButton;
    bool _isAccepted = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
