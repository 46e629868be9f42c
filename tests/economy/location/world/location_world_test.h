#pragma once

#include <string>

#include "app/lifecycle/object_creator.h"
#include "economy/location/location_unit.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "support/engine_test.h"

namespace cr {

// A location of its own in a scene "street": its unit with the abilities that a test gives, a sun, and whatever else
// the test adds to the scene.
class LocationWorldTest : public EngineTest {
protected:
    LocationWorldTest() {
        _engine->Services().Bind<ObjectCreator>();
        _engine->Services().Bind<UnitManager>();
    }

    static std::string Location(const std::string& abilities, const std::string& placement = "") {
        return R"({ "name": "Location", "LocationUnit": { "Config": "street" }, )" + placement + R"( "children": [ )" +
               abilities + " ] }";
    }

    void LoadStreet(const std::string& objects,
                    std::initializer_list<std::pair<std::string_view, std::string>> files = {}) {
        for (const auto& [path, text] : files) {
            GameContent().AddFile(path, text);
        }
        LoadContent(
            {{"configs/street.jsonc", R"({ "$type": "LocationConfig", "Id": "Street", "UIRootPrefab": "@root",
                          "SceneConfig": { "$type": "SceneConfig", "MainScene": "street", "ActiveScene": "street" } })"},
             {"templates/root.jsonc", R"({ "UIRoot": {}, "children": [ { "name": "Hud", "UIElement": {} } ] })"},
             {"scenes/street.jsonc", R"({ "children": [ )" + objects + " ] }"}});
        Scenes().LoadNow("street");
    }

    template <class A>
    static A& Get() {
        return *Scenes().FindComponent<A>();
    }
};

}  // namespace cr
