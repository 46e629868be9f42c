#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/core/object.h"

namespace cr {

// What a value entry of the debug console holds.
using ConsoleValue = std::variant<int, bool, float, std::string>;

// One choice of a drop-down entry.
struct ConsoleDropDownItem {
    std::string Label;
    std::any Value;
};

enum class ConsoleEntryKind { Button, Value, Dropdown };

// One line of the debug console: a button, a value with its getter and optional setter, or a drop-down.
class ConsoleEntry {
public:
    std::string Category;
    std::string Label;
    int Priority = 0;
    ConsoleEntryKind Kind = ConsoleEntryKind::Button;

    std::function<void()> Action;                     // a button's
    std::function<ConsoleValue()> Getter;             // a value's
    std::function<void(const ConsoleValue&)> Setter;  // none: read-only
    std::vector<ConsoleDropDownItem> Items;           // a drop-down's choices
    std::function<int()> SelectedIndex;               // the choice that the getter's value matches, or -1
    std::function<void(int)> Choose;                  // passes a choice's value to the setter

    bool IsReadOnly() const { return !Setter; }
    // Runs the setter, then has the console draw the value again. A read-only entry cannot be set.
    void SetValue(const ConsoleValue& value);
    // Has the console read the getter again.
    void NotifyChanged() { Changed.Invoke(); }

    DisposableAction<> Changed;
};

using ConsoleOption = std::shared_ptr<ConsoleEntry>;

// The developer's console: entries grouped by category, drawn by DebugConsoleView. Debug builds only.
class DebugConsole : public Object {
public:
    ConsoleOption Add(ConsoleEntry entry);
    void Remove(const ConsoleOption& option);

    // Categories in the order in which their first entry came; a category's entries by priority, then by arrival.
    std::vector<std::string> Categories() const;
    std::vector<ConsoleOption> Entries(std::string_view category) const;
    // The first entry of the category with this label, or null.
    ConsoleOption Find(std::string_view category, std::string_view label) const;

    // Raised when an entry comes or goes.
    DisposableAction<> EntriesChanged;

private:
    std::vector<ConsoleOption> _entries;
};

}  // namespace cr
