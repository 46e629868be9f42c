/*
 * Shows a title and a text, and destroys its own object when one of the close buttons is clicked.
 * Disabling it disposes of the listeners through _disposable.
 */
#include "app/consent/document_popup.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(DocumentPopup) {
    FIELD(_title);
    FIELD(_text);
    FIELD(_closeButtons);
}

void DocumentPopup::Fill(std::string_view title, std::string_view text) {
    _title->SetText(title);
    _text->SetText(text);
}

void DocumentPopup::OnEnabled() {
    for (const Handle<Button>& button : _closeButtons) {
        button->Clicked.AddListener(this, [this] { DestroyObjectOf(this); }).AddTo(_disposable);
    }
}

}  // namespace cr
