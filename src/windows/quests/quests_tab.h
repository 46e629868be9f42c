#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cr {

class QuestsWindow;
class TabButton;

// One page of the quests window, with its button in the tab strip. The window initializes every tab at each opening
// and hands it its own group of subscriptions, which the close ends.
class QuestsTab : public Component {
    REFLECTED(QuestsTab, Component)

public:
    int Index = 0;

    void Initialize(int index, IGroupedDisposable& disposable);
    TabButton& Button() const { return *TabButton; }
    const std::string& LocalizationKey() const { return localizationKey; }
    // What the tab shows and hides: its page, or its own object where the template names none.
    SceneObject& Page() const { return TabPage ? *TabPage : GetObject(); }

    // Shows the page.
    virtual void OnOpen();
    virtual bool IsAvailable() const = 0;

protected:
    virtual void OnInitialize() = 0;
    QuestsWindow& Window() const { return *questsWindow; }

    IGroupedDisposable* Disposable = nullptr;
    bool _isCreated = false;

private:
    Handle<QuestsWindow> questsWindow;
    Handle<cr::TabButton> TabButton;
    Handle<SceneObject> TabPage;
    // The title of the window while the tab is shown.
    std::string localizationKey;
};

}  // namespace cr
