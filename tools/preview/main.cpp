// Draws models and templates to a PNG under the city's camera and sun; several make a contact sheet.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/gpu/render_target.h"
#include "engine/host/simulated_host.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_renderer.h"
#include "engine/window/frame_drawer.h"

namespace cr {
namespace {

// Turns the parsed options into one picture: main fills PreviewOptions, and Preview starts an
// engine on a simulated host, loads the content, sets up the view once, then places, draws and
// removes the subjects one by one. SetUpView and Place take templates from the loaded content, so
// both must come after Load. The sheet is saved after the last subject, so an exception on the way
// leaves no new picture and makes main return 1.
struct PreviewOptions {
    std::vector<std::string> Subjects;
    std::string Output = "preview.png";
    std::string ContentFolder = "content";
    std::array<int, 2> Size{540, 960};
    std::array<float, 2> Focus{0, 0};
    float Zoom = 36;
    float Yaw = 45;
    bool Night = false;
};

void SetUpView(const PreviewOptions& options) {
    // Preview uses the same Size for the cells of the sheet, so the two must stay equal for the
    // pictures to tile.
    Engine::Current().Screen() = {.Width = options.Size[0], .Height = options.Size[1]};
    Transform& pivot = SceneObject::Create("pivot").GetTransform();
    pivot.SetPosition({options.Focus[0], 0, options.Focus[1]});
    pivot.SetRotation(Euler(0, options.Yaw, 0));
    // The camera unit's own eye, without the abilities that need the game's services.
    const SceneObject& eye = *GameContent().Template("city/camera").Find("eye");
    // Half the height shown: 36 gives 72 metres from top to bottom, and at 540x960 that is 40.5
    // metres across.
    Instantiate(eye, &pivot).GetComponent<Camera>()->OrthographicSize = options.Zoom;
    SceneObject& sun = Instantiate(GameContent().Template("city/sun"));
    if (options.Night) {
        sun.GetComponent<DirectionalLight>()->Color = *Color::Parse("#4A5CA8");
    }
}

SceneObject& Place(const std::string& subject) {
    // The prefix alone decides: "models/cars/taxi" becomes a bare object with a mesh, any other
    // name is looked up as a template.
    if (!subject.starts_with("models/")) {
        return Instantiate(GameContent().Template(subject));
    }
    SceneObject& object = SceneObject::Create(subject);
    object.AddComponent<MeshRenderer>().Model = ModelRef::Named(subject);
    return object;
}

void Preview(const PreviewOptions& options) {
    // Declared before the engine so that it outlives it, as locals are destroyed in reverse order.
    SimulatedHost host;
    Engine engine(host);
    engine.GetContent().AddFolder(options.ContentFolder);
    engine.GetContent().Load();
    SetUpView(options);

    const int count = static_cast<int>(options.Subjects.size());
    const int columns = CeilToInt(std::sqrt(count));
    const glm::ivec2 cell(options.Size[0], options.Size[1]);
    // Rows are rounded up: five subjects give three columns and (5 + 2) / 3 = 2 rows, with the
    // last cell left empty. The division needs at least one subject, which the required option in
    // main ensures.
    Bitmap sheet(cell * glm::ivec2(columns, (count + columns - 1) / columns));
    WorldRenderer& world = System<WorldRenderer>();
    for (int i = 0; i < count; ++i) {
        SceneObject& subject = Place(options.Subjects[i]);
        engine.Step();
        sheet.Paste(System<FrameDrawer>().Draw().Read(), cell * glm::ivec2(i % columns, i / columns));
        fmt::print("{} draw_calls={} triangles={}\n", options.Subjects[i], world.GetGpu().Stats.DrawCalls,
                   world.TriangleCount());
        // The scene is shared by all the pictures, so a subject left in it would show up in the
        // next one.
        Destroy(&subject);
    }
    sheet.SavePng(options.Output);
}

}  // namespace
}  // namespace cr

int main(int argc, char** argv) {
    cr::PreviewOptions options;
    CLI::App app("Draws models and templates to a PNG");
    app.add_option("subjects", options.Subjects, "models/cars/taxi, city/old_quarter, ...")->required();
    app.add_option("-o,--output", options.Output, "The picture to write");
    app.add_option("--content", options.ContentFolder, "The content folder");
    app.add_option("--size", options.Size, "WIDTHxHEIGHT of each picture")->delimiter('x')->check(CLI::Range(1, 4096));
    app.add_option("--focus", options.Focus, "X,Z of the ground point in the middle")->delimiter(',');
    app.add_option("--zoom", options.Zoom, "Half the height shown, in metres")->check(CLI::PositiveNumber);
    app.add_option("--yaw", options.Yaw, "The way the camera looks, in degrees");
    app.add_flag("--night", options.Night, "By moonlight");
    // Returns from main on a bad option or on --help, before any engine is made.
    CLI11_PARSE(app, argc, argv);
    try {
        cr::Preview(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
