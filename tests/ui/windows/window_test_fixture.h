#pragma once

#include "app/configs/config_provider.h"
#include "app/lifecycle/object_creator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "support/engine_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_config.h"

namespace cr {

// A UI root of two layers that the test makes itself.
class FixtureUIManager : public Object, public IUIManager {
public:
    void OnActivate() override {}
    Handle<UIRoot> Root() const override { return RootHandle; }
    UIGroup* GetGroup(const Type&) const override { return nullptr; }
    void DisposeGroup(const Type&) override {}
    UIGroup* CreateUIGroup(const Type&, Transform&) override { return nullptr; }
    void ClearAll() override {}

    Handle<UIRoot> RootHandle;
};

// The real window manager, object creator and config provider over a catalogue that the test writes, with the
// window layer "windows" and a second layer "popups" (the assets "fixture_windows" and "fixture_popups"). Every event
// of the manager is noted in Events.
class WindowTest : public EngineTest {
protected:
    using Files = std::initializer_list<std::pair<std::string, std::string>>;

    // Templates, each a pair of a path below templates/ and its text: `windows` make up the catalogue. The services
    // of `bindMore` are bound after the window manager's own.
    void Start(Files windows, Files others = {}, const std::function<void(Container&)>& bindMore = {}) {
        std::string catalogue = R"({ "$type": "WindowsConfig", "Layer": "fixture_windows", "Windows": [)";
        for (const auto& [path, text] : windows) {
            catalogue += (catalogue.ends_with('[') ? "\"@" : ", \"@") + path + "\"";
            if (!text.empty()) {
                GameContent().AddFile("templates/" + path + ".jsonc", text);
            }
        }
        for (const auto& [path, text] : others) {
            GameContent().AddFile("templates/" + path + ".jsonc", text);
        }
        GameContent().AddFile("configs/windows.jsonc", catalogue + "] }");
        GameContent().AddFile("configs/fixture_layers.jsonc", R"({ "$assets": {
            "fixture_windows": { "$type": "UILayerConfig" }, "fixture_popups": { "$type": "UILayerConfig" } } })");
        GameContent().Load();
        Container& services = _engine->Services();
        services.Bind<ConfigProvider>();
        services.Bind<ObjectCreator>();
        _uiManager = &services.Bind<FixtureUIManager>();
        _manager = &services.Bind<WindowManager>();
        if (bindMore) {
            bindMore(services);
        }
        services.Initialize();
        MakeRoot();
        _manager->Initialize();
        for (const auto* event :
             {&_manager->OnStartOpened(), &_manager->OnOpened(), &_manager->OnStartClosed(), &_manager->OnClosed()}) {
            const char* name = event == &_manager->OnStartOpened()   ? "start-open"
                               : event == &_manager->OnOpened()      ? "opened"
                               : event == &_manager->OnStartClosed() ? "start-close"
                                                                     : "closed";
            event->AddListener(
                &_owner, [this, name](const Type& type) { Events.push_back(std::string(name) + " " + type.Name()); });
        }
    }

    void MakeRoot() {
        SceneObject& root = SceneObject::Create("UIRoot");
        root.AddComponent<Canvas>();
        UIRoot& uiRoot = root.AddComponent<UIRoot>();
        for (const char* layer : {"windows", "popups"}) {
            uiRoot.Layers[&GameContent().Get<UILayerConfig>(std::string("fixture_") + layer)] =
                &RectTransform::Of(SceneObject::Create(layer, &root.GetTransform()));
        }
        _uiManager->RootHandle = uiRoot;
    }

    IWindowManager& Manager() { return *_manager; }
    // The windows under a layer, switched on or off, in drawing order.
    std::vector<Window*> WindowsUnder(std::string_view layer) {
        std::vector<Window*> found;
        for (SceneObject* child : _uiManager->RootHandle->GetObject().Find(layer)->Children()) {
            if (!child->IsBeingDestroyed()) {
                found.push_back(child->GetComponent<Window>());
            }
        }
        return found;
    }
    static void Press(Window& window, std::string_view button = "closeButton") {
        window.GetObject().Find(button)->GetComponent<Button>()->Clicked.Invoke();
    }
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    std::vector<std::string> Events;
    Object _owner;
    FixtureUIManager* _uiManager = nullptr;
    WindowManager* _manager = nullptr;
};

}  // namespace cr
