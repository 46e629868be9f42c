#pragma once

#include "app/configs/config_provider.h"
#include "app/lifecycle/object_creator.h"
#include "app/scenes/i_current_location.h"
#include "engine/content/content.h"
#include "support/canvas_test.h"
#include "ui/root/i_ui_root_source.h"
#include "ui/root/ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {

// Stands for the location manager: the root template, and whether the location is new.
class FixtureLocation : public Object, public ICurrentLocation, public IUIRootSource {
public:
    bool IsNewLocation() const override { return IsNew; }
    const SceneConfig& GetCurrentSceneConfig() const override { throw Error("The fixture has no scenes"); }
    const UIRoot& CurrentUIRootPrefab() const override {
        return *GameContent().Template("fixture_root").GetComponent<UIRoot>();
    }

    bool IsNew = false;
};

// The real UI manager over a root of two layers, "fixture_highlights" and "fixture_toasts", on a screen of one pixel
// to a canvas unit, beside a canvas with the children `screen` as CanvasTest::Show puts them. The test's files come
// first; `uiConfig` is the body of the config; the services of `bind` are bound after the manager.
class UIRootTest : public CanvasTest {
protected:
    void Start(std::initializer_list<std::pair<std::string_view, std::string>> files, std::string_view uiConfig,
               const std::function<void(Container&)>& bind, const std::string& screen) {
        for (const auto& [path, text] : files) {
            GameContent().AddFile(path, text);
        }
        GameContent().AddFile("configs/fixture_layers.jsonc", R"({ "$assets": {
            "fixture_highlights": { "$type": "UILayerConfig" }, "fixture_toasts": { "$type": "UILayerConfig" } } })");
        GameContent().AddFile(
            "configs/ui.jsonc",
            R"({ "$type": "UIConfig", "HighlightsLayer": "fixture_highlights", )" + std::string(uiConfig) + " }");
        GameContent().AddFile("templates/fixture_root.jsonc", R"({ "name": "UIRoot", "Canvas": {},
            "UIRoot": { "Layers": { "fixture_highlights": "Highlights", "fixture_toasts": "Toasts" } },
            "children": [ { "name": "Hud", "CanvasGroup": {}, "UIElement": {} },
                          { "name": "Highlights", "RectTransform": {} }, { "name": "Toasts", "RectTransform": {} } ] })");
        GameContent().AddFile("templates/screen.jsonc", R"({ "Canvas": {}, "children": [)" + screen + "] }");
        GameContent().Load();
        Container& services = _engine->Services();
        services.Bind<ConfigProvider>();
        services.Bind<ObjectCreator>();
        _location = &services.Bind<FixtureLocation>();
        _uiManager = &services.Bind<UIManager>();
        if (bind) {
            bind(services);
        }
        services.Initialize();
        _uiManager->OnActivate();
        _canvas = Instantiate(GameContent().Template("screen"));
        Step();
    }

    // As a start of gameplay does.
    void NewRoot() {
        _uiManager->OnActivate();
        Step();
    }
    SceneObject& Layer(std::string_view name) { return *_uiManager->Root()->GetObject().Find(name); }

    FixtureLocation* _location = nullptr;
    UIManager* _uiManager = nullptr;
};

}  // namespace cr
