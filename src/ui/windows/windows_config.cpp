/*
 * Finds a window's template by its exact type, through a table built from the catalogue on the
 * first lookup.
 */
#include "ui/windows/windows_config.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "ui/root/ui_layer_config.h"
#include "ui/windows/window.h"

namespace cr {

DESCRIBE(WindowsConfig) {
    FIELD(Layer).Required();
    FIELD(Windows);
}

const Window& WindowsConfig::GetWindowPrefab(const Type& type) const {
    if (_windows.empty()) {
        // Filled as a local and moved in at the end, so a duplicate type leaves the table empty
        // and the next lookup throws again instead of using half a table.
        std::unordered_map<const Type*, Handle<Window>> windows;
        for (const Handle<Window>& window : Windows) {
            if (!windows.emplace(&window->GetType(), window).second) {
                throw std::invalid_argument(Format("The catalogue has two templates of {0}", window->GetType().Name()));
            }
        }
        _windows = std::move(windows);
    }
    const auto found = _windows.find(&type);
    if (found == _windows.end()) {
        throw std::out_of_range(Format("The catalogue has no template of {0}", type.Name()));
    }
    return *found->second;
}

}  // namespace cr
