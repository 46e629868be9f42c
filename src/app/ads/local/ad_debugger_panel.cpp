/*
 * Shows the rows as two labels, names in one and values in the other, so a row is the line at the
 * same place in both.
 */
#include "app/ads/local/ad_debugger_panel.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(AdDebuggerPanel) {
    FIELD(_names);
    FIELD(_values);
    FIELD(_closeButton);
}

void AdDebuggerPanel::Fill(const Rows& rows) {
    std::string names;
    std::string values;
    for (const auto& [name, value] : rows) {
        names += (names.empty() ? "" : "\n") + name;
        // The dash keeps the lines level: values "" and "1" give "-" above "1", while an empty
        // first value would also lose the line break after it.
        values += (values.empty() ? "" : "\n") + (value.empty() ? "-" : value);
    }
    _names->SetText(names);
    _values->SetText(values);
}

void AdDebuggerPanel::OnEnabled() {
    _closeButton->Clicked.AddListener(this, [this] { DestroyObjectOf(this); }).AddTo(_disposable);
}

}  // namespace cr
