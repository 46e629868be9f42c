/*
 * Draws the debug console as a page of category tabs over the rows of the selected category. Open,
 * Select and a change of the console's entries all end in RebuildTabs and RebuildEntries, which
 * destroy what is there and build it anew from the console. The state that links them is
 * _selected, the name of the category on show.
 */
#include "debug/console/debug_console_view.h"

#include "debug/console/console_entry_view.h"
#include "debug/console/debug_console.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/label.h"
#include "engine/scene/transform.h"

namespace cr {

DESCRIBE(DebugConsoleView) {
    FIELD(_openButton);
    FIELD(_page);
    FIELD(_closeButton);
    FIELD(_tabParent);
    FIELD(_tabTemplate);
    FIELD(_entryParent);
    FIELD(_buttonRow);
    FIELD(_valueRow);
    FIELD(_readOnlyRow);
    FIELD(_flagRow);
    FIELD(_dropdownRow);
}

void DebugConsoleView::OnCreated() {
    _page->SetActive(false);
    _openButton->Clicked.AddListener(this, &DebugConsoleView::Open).AddTo(_disposable);
    _closeButton->Clicked.AddListener(this, &DebugConsoleView::Close).AddTo(_disposable);
    // Entries that come while the page is open show at once.
    _console->EntriesChanged
        .AddListener(this,
                     [this] {
                         // A closed page skips the work, since Open rebuilds everything anyway.
                         if (_page->IsActiveSelf()) {
                             RebuildTabs();
                             RebuildEntries();
                         }
                     })
        .AddTo(_disposable);
}

void DebugConsoleView::Open() {
    _page->SetActive(true);
    _openButton->GetObject().SetActive(false);
    const std::vector<std::string> categories = _console->Categories();
    // The last category stays selected between openings while it still has entries. Otherwise the
    // first one takes over, or an empty name when the console has no entries.
    if (std::ranges::find(categories, _selected) == categories.end()) {
        _selected = categories.empty() ? "" : categories.front();
    }
    RebuildTabs();
    RebuildEntries();
}

void DebugConsoleView::Close() {
    _page->SetActive(false);
    _openButton->GetObject().SetActive(true);
}

void DebugConsoleView::Select(const std::string& category) {
    // Copied before the rebuild, because the argument may live in the click handler of a tab that
    // RebuildTabs destroys.
    _selected = category;
    RebuildTabs();
    RebuildEntries();
    // Another category starts at its top.
    if (auto* scroll = _entryParent->GetComponentInParent<ScrollView>()) {
        // Stops any leftover motion first, so that it cannot carry the list away from its start.
        scroll->StopMovement();
        scroll->ScrollToStart();
    }
}

void DebugConsoleView::RebuildTabs() {
    // Walks a copy of the child list, so that destroying a child cannot disturb the loop.
    for (SceneObject* child : std::vector(_tabParent->GetObject().Children())) {
        Destroy(child);
    }
    for (const std::string& category : _console->Categories()) {
        Button& tab = Instantiate(*_tabTemplate, _tabParent.Get());
        tab.GetObject().SetName(category);
        if (Label* label = tab.GetComponentInChildren<Label>()) {
            label->SetText(category);
        }
        if (SceneObject* selected = tab.GetObject().Find("selected")) {
            selected->SetActive(category == _selected);
        }
        // The handler holds its own copy of the name, as the list from Categories is gone once the
        // loop ends.
        tab.Clicked.AddListener(this, [this, category] { Select(category); });
    }
}

void DebugConsoleView::RebuildEntries() {
    for (SceneObject* child : std::vector(_entryParent->GetObject().Children())) {
        Destroy(child);
    }
    for (const ConsoleOption& entry : _console->Entries(_selected)) {
        ConsoleEntryView& row = Instantiate(RowTemplateFor(*entry), _entryParent.Get());
        row.Bind(entry);
    }
}

// Picks the row by kind, and for values also by access and type: a writable bool gets the flag
// row, a writable int or string the value row.
ConsoleEntryView& DebugConsoleView::RowTemplateFor(const ConsoleEntry& entry) const {
    switch (entry.Kind) {
        case ConsoleEntryKind::Button:
            return *_buttonRow;
        case ConsoleEntryKind::Dropdown:
            return *_dropdownRow;
        case ConsoleEntryKind::Value:
            break;
    }
    if (entry.IsReadOnly()) {
        return *_readOnlyRow;
    }
    // Calls the getter just to learn the type, so a writable value must have one: an empty
    // std::function throws here. Read-only entries have returned already.
    return std::holds_alternative<bool>(entry.Getter()) ? *_flagRow : *_valueRow;
}

}  // namespace cr
