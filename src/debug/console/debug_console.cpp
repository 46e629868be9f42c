/*
 * Keeps the entries in one list in arrival order and answers each query by scanning it. Add and
 * Remove raise EntriesChanged for the whole list, while a write to a value raises only that
 * entry's own Changed.
 */
#include "debug/console/debug_console.h"

#include <algorithm>

#include "engine/core/log.h"

namespace cr {

void ConsoleEntry::SetValue(const ConsoleValue& value) {
    Require(Setter != nullptr, "The console entry " + Label + " is read-only");
    Setter(value);
    // Comes after the setter, so that a listener that reads the getter sees the new value.
    NotifyChanged();
}

ConsoleOption DebugConsole::Add(ConsoleEntry entry) {
    auto option = std::make_shared<ConsoleEntry>(std::move(entry));
    _entries.push_back(option);
    EntriesChanged.Invoke();
    return option;
}

void DebugConsole::Remove(const ConsoleOption& option) {
    // Compares pointers, not contents: only the option that Add returned takes its entry out, and
    // an unknown or null one raises no event.
    if (std::erase(_entries, option) > 0) {
        EntriesChanged.Invoke();
    }
}

std::vector<std::string> DebugConsole::Categories() const {
    std::vector<std::string> categories;
    for (const ConsoleOption& entry : _entries) {
        if (std::ranges::find(categories, entry->Category) == categories.end()) {
            categories.push_back(entry->Category);
        }
    }
    return categories;
}

std::vector<ConsoleOption> DebugConsole::Entries(std::string_view category) const {
    std::vector<ConsoleOption> entries;
    std::ranges::copy_if(_entries, std::back_inserter(entries),
                         [category](const ConsoleOption& entry) { return entry->Category == category; });
    // Lower priorities come first, and the stable sort keeps arrival order among equals:
    // priorities 5, 0, 5 give the second, first, third entry.
    std::ranges::stable_sort(entries, {}, [](const ConsoleOption& entry) { return entry->Priority; });
    return entries;
}

ConsoleOption DebugConsole::Find(std::string_view category, std::string_view label) const {
    const auto found = std::ranges::find_if(
        _entries, [&](const ConsoleOption& entry) { return entry->Category == category && entry->Label == label; });
    return found == _entries.end() ? nullptr : *found;
}

}  // namespace cr
