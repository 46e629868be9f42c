#pragma once

#include <map>

#include "engine/scene/component.h"

namespace cr {

class Button;
class ConsoleEntry;
class ConsoleEntryView;
class DebugConsole;
class Label;
class Transform;

// The cheat panel: a small corner button that opens a page of the console's categories, one shown at a time.
// It is kept across scenes, above the game's screens, and its objects carry the tag that automatic players avoid.
class DebugConsoleView : public Component {
    REFLECTED(DebugConsoleView, Component)

public:
    void Open();
    void Close();
    void Select(const std::string& category);

private:
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }
    void RebuildTabs();
    void RebuildEntries();
    ConsoleEntryView& RowTemplateFor(const ConsoleEntry& entry) const;

    Handle<Button> _openButton;
    Handle<SceneObject> _page;
    Handle<Button> _closeButton;
    Handle<Transform> _tabParent;
    Handle<Button> _tabTemplate;
    Handle<Transform> _entryParent;
    Handle<ConsoleEntryView> _buttonRow;
    Handle<ConsoleEntryView> _valueRow;
    Handle<ConsoleEntryView> _readOnlyRow;
    Handle<ConsoleEntryView> _flagRow;
    Handle<ConsoleEntryView> _dropdownRow;

    Injected<DebugConsole> _console;
    std::string _selected;
    CompositeDisposable _disposable;
};

}  // namespace cr
