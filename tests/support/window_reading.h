#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"
#include "engine/services/injected.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// What a player meets in an open window: the window itself (the test stops when it is not open), the text of a label
// below it, whether a part of it shows, and a press on one of its buttons. Paths are below the window's object.
class WindowReading {
protected:
    template <class TWindow>
    static TWindow& Shown() {
        TWindow* window = Service<IWindowManager>().TryGetWindow<TWindow>();
        Require(window != nullptr, "The window is not open");
        return *window;
    }
    template <class TWindow>
    static std::string TextOf(std::string_view path) {
        return Shown<TWindow>().GetObject().Find(path)->template GetComponent<Label>()->PlainText();
    }
    template <class TWindow>
    static bool Shows(std::string_view path) {
        const SceneObject* object = Shown<TWindow>().GetObject().Find(path);
        return object && object->IsActiveInHierarchy();
    }
    template <class TWindow>
    static void Press(std::string_view button) {
        Shown<TWindow>().GetObject().Find(button)->template GetComponent<Button>()->Clicked.Invoke();
    }
};

}  // namespace cr
