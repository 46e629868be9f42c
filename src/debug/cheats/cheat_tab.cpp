/*
 * Turns the requests of the cheat tabs into console entries, with Add as the one step that stamps
 * category and priority on them, over whatever the caller set.
 */
#include "debug/cheats/cheat_tab.h"

namespace cr {

DESCRIBE(CheatTab) {}

ConsoleOption CheatTab::AddButton(std::string name, std::function<void()> action) {
    ConsoleEntry entry;
    entry.Label = std::move(name);
    entry.Kind = ConsoleEntryKind::Button;
    entry.Action = std::move(action);
    return Add(std::move(entry));
}

void CheatTab::RemoveButton(const ConsoleOption& option) {
    _console->Remove(option);
}

ConsoleOption CheatTab::Add(ConsoleEntry entry) {
    entry.Category = Name();
    entry.Priority = 0;
    return _console->Add(std::move(entry));
}

}  // namespace cr
