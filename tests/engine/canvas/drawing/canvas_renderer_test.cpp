/*
 * Draws canvases written as JSON into an off-screen target and checks single pixels, or whole
 * pictures against each other. Show loads the content and builds the screen, Draw runs one frame
 * and reads the target back, and RedAt looks a point up in that picture. The picture and the
 * number of draw calls are those of the latest Draw, so a change to the scene needs another Draw
 * before it can be read. Tests of a label's size or text step frames or read the label directly
 * instead.
 */
#include "engine/canvas/drawing/canvas_renderer.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/gpu/render_target.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/world_renderer.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class CanvasRendererTest : public EngineTest {
protected:
    // The objects stand in a square of 1000 units in the middle of the screen.
    SceneObject& Show(std::string_view objects) {
        // The objects are pasted into a JSON list, so several can be given with commas between
        // them. Doubled braces stand for single ones in fmt's format. LoadContent runs here, so
        // files that a test adds itself have to be added before Show.
        LoadContent(
            {{"icons/disc.svg", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#FFF"/></svg>)"},
             {"templates/screen.jsonc", fmt::format(R"({{ "Canvas": {{}}, "children": [
                          {{ "RectTransform": {{ "Size": 1000 }}, "children": [{}] }} ] }})",
                                                    objects)}});
        return Instantiate(GameContent().Template("screen"));
    }

    void Draw(glm::vec4 background = {0, 0, 0, 1}) {
        // The frame runs first, so that changes made since the last Draw are taken in before the
        // picture is drawn.
        Step();
        Gpu& gpu = System<WorldRenderer>().GetGpu();
        const RenderTarget screen(gpu, Engine::Current().Screen().Size());
        screen.Clear(background);
        // Emptied after the clear and read before the picture is fetched, so that the count is of
        // the canvases' draws alone.
        gpu.Stats = {};
        System<CanvasRenderer>().Draw(gpu, screen);
        _drawCalls = gpu.Stats.DrawCalls;
        _picture = screen.Read();
    }

    // In units from the middle of the screen, y up.
    int RedAt(Vec2 point) const {
        // Rows of the bitmap run downwards, hence the minus. ScaleFactor turns canvas units into
        // pixels.
        const glm::ivec2 pixel = Vec2(_picture.Size) / 2.0f + Vec2(point.x, -point.y) * Canvas::ScaleFactor();
        return _picture.At(pixel.x, pixel.y)[0];
    }

    Bitmap _picture;
    int _drawCalls = 0;
};

struct CoverageCase {
    const char* Name;
    const char* Objects;
    // Both points are in RedAt's units, where the square's edges lie at 500 from the middle. White
    // on the black background reads 255 where the shape is and 0 where it is not.
    Vec2 Covered;
    Vec2 Bare;
};

class CanvasCoverageTest : public CanvasRendererTest, public testing::WithParamInterface<CoverageCase> {};

// For the last three cases: (0, 450) is inside the disc's radius of 500 and (450, 450), at about
// 636, is outside, and the disc masks although its own colour is transparent. The clipped child
// reaches 1000 but must end at 500, between 480 and 520. The small white canvas comes first in the
// list, yet its sorting order puts it above the black image.
TEST_P(CanvasCoverageTest, CoversOnlyItsShape) {
    Show(GetParam().Objects);
    Draw();
    EXPECT_EQ(RedAt(GetParam().Covered), 255);
    EXPECT_EQ(RedAt(GetParam().Bare), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasCoverageTest,
    testing::Values(
        CoverageCase{"Panel", R"({ "Image": { "Sprite": { "Panel": { "Radius": 300 } } } })", {480, 0}, {480, 480}},
        CoverageCase{"LinearFill", R"({ "Image": { "Fill": "Top", "FillAmount": 0.25 } })", {0, 270}, {0, 230}},
        CoverageCase{
            "RadialFill", R"({ "Image": { "Fill": "Clockwise", "FillAmount": 0.7 } })", {-300, -200}, {-300, 0}},
        CoverageCase{"MirroredFill", R"({ "scale": [-1, 1, 1], "Image": { "FillAmount": 0.25 } })", {400, 0}, {0, 0}},
        CoverageCase{"SpriteMask",
                     R"({ "Image": { "Sprite": "disc", "Mask": true, "Color": "#00000000" },
                          "children": [ { "Image": {} } ] })",
                     {0, 450},
                     {450, 450}},
        CoverageCase{"Clip",
                     R"({ "RectClip": {}, "children": [ { "RectTransform": { "Size": 2000 }, "Image": {} } ] })",
                     {0, 480},
                     {0, 520}},
        CoverageCase{"SortingOrder",
                     R"({ "RectTransform": { "Size": 200 }, "Canvas": { "SortingOrder": 1 }, "Image": {} },
                        { "Image": { "Color": "#000000" } })",
                     {0, 0},
                     {0, 200}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(CanvasRendererTest, GroupsMultiplyTheirAlphaAndZeroScaleDrawsNothing) {
    Show(R"({ "CanvasGroup": { "Alpha": 0.5 }, "children": [ { "CanvasGroup": { "Alpha": 0.5 }, "Image": {} } ] },
            { "scale": 0, "Image": { "Mask": true }, "children": [ { "Label": { "Text": "Gone" } } ] })");
    Draw();
    // 0.5 * 0.5 leaves a quarter of 255, about 64. The image of zero scale comes later in the list
    // and would paint over this if it were drawn.
    EXPECT_NEAR(RedAt({0, 0}), 64, 1);
}

TEST_F(CanvasRendererTest, APaintedMaskRevealsItsImage) {
    auto& image = *Show(R"({ "RawImage": { "Sprite": "disc" } })").GetComponentInChildren<RawImage>();
    // The stamp covers 0.25 to 0.75 across and 0.6 to 1.1 upwards, past the upper edge. Its centre
    // at 0.85 is the point 350 units above the middle, so a mask that was upside down would reveal
    // the lower point instead.
    image.CreateMask({64, 64}).Stamp(GameContent().Get<Sprite>("disc"), {0.25f, 0.6f, 0.5f, 0.5f});
    Draw();
    EXPECT_EQ(RedAt({0, 350}), 255);
    EXPECT_EQ(RedAt({0, -350}), 0);

    // Without influence the mask hides nothing, and the disc shows where nothing was stamped too.
    image.Mask()->Influence = 0;
    Draw();
    EXPECT_EQ(RedAt({0, -350}), 255);
}

TEST_F(CanvasRendererTest, AFullAtlasStartsAfreshWithoutAMissingFrame) {
    SceneObject& disc = *Show(R"({ "name": "disc", "Image": { "Sprite": "disc" } })").Find("disc");
    // Each scale gets a single Draw, so the very frame in which the atlas starts afresh has to
    // show the disc as well.
    for (const float scale : {2.0f, 3.0f, 4.0f, 5.0f}) {
        disc.GetTransform().SetLocalScale(Vec3(scale));
        Draw();
        EXPECT_EQ(RedAt({0, 0}), 255) << scale;
    }
}

TEST_F(CanvasRendererTest, AFittedLabelGrowsWithItsText) {
    auto& label = *Show(R"({ "RectTransform": { "Size": [300, 10] }, "SizeFitter": { "Height": true },
                             "Label": { "Text": "Copper", "Size": 80, "LineHeight": 1 } })")
                       .GetComponentInChildren<Label>();
    Step();
    // The fitter replaces the height of 10: one line of size 80 at line height 1 is 80. The longer
    // text does not fit into a width of 300 and breaks into two lines, 160. Both need a Step, in
    // which the layout is done.
    EXPECT_FLOAT_EQ(label.GetRectTransform().Height(), 80);
    label.SetText("Copper Row");
    Step();
    EXPECT_FLOAT_EQ(label.GetRectTransform().Height(), 160);
}

TEST_F(CanvasRendererTest, ALabelFollowsItsTermUntilItIsGivenAText) {
    // Both languages are added before Show, which loads the content.
    GameContent().AddFile("texts/english/ui.jsonc", R"({ "Shop": "Shop" })");
    GameContent().AddFile("texts/french/ui.jsonc", R"({ "Shop": "Boutique" })");
    auto& label = *Show(R"({ "Label": { "Term": "Shop" } })").GetComponentInChildren<Label>();
    System<Localization>().SetCurrentLanguage("French");
    EXPECT_EQ(label.Text(), "Boutique");
    // A text given directly cuts the label off from its term, so the change of language that
    // follows leaves "12" alone.
    label.SetText("12");
    System<Localization>().SetCurrentLanguage("English");
    EXPECT_EQ(label.Text(), "12");
}

TEST_F(CanvasRendererTest, ASpriteShowsAModelTheRightWayUp) {
    Show(
        R"({ "Image": { "Sprite": { "Model": { "Model": { "cone": [2, 2, 2], "color": "#FFFFFF" }, "Pitch": 0 } } } })");
    Draw();
    // Seen from the side, a cone is wide at its base and narrow at its tip: 250 to the right it is
    // there near the bottom and not near the top. Shading darkens it, so no full 255 is asked for.
    EXPECT_GT(RedAt({250, -350}), 60);
    EXPECT_EQ(RedAt({250, 350}), 0);
}

TEST_F(CanvasRendererTest, ARawImageShowsACamerasPictureTheRightWayUp) {
    GameContent().AddFile("templates/stage.jsonc", R"({ "children": [
        { "position": [0, 0, -20], "Camera": {} },
        { "MeshRenderer": { "Model": { "box": [100, 100, 1], "color": "#FFFFFF" } } } ] })");
    auto& image = *Show(R"({ "RawImage": {} })").GetComponentInChildren<RawImage>();
    const auto texture = std::make_shared<RenderTexture>(64, 64);
    Instantiate(GameContent().Template("stage")).GetComponentInChildren<Camera>()->TargetTexture = texture;
    image.SetTexture(texture);
    // Draw runs the canvas renderer alone, so the camera's texture has to be filled here first.
    // The small target is needed for the call, and its own picture is not read.
    System<WorldRenderer>().Draw(RenderTarget(System<WorldRenderer>().GetGpu(), {8, 8}));
    Draw();
    EXPECT_GT(RedAt({0, 300}), RedAt({0, -300}) + 50);
}

// The runs of cheaper shaders, the polygons moved between them and those left out under opaque ones must not show:
// the picture is that of drawing everything in order with the shader that does it all, but for the last bit of a
// colour where the inside of a box is drawn apart from its edge.
TEST_F(CanvasRendererTest, EveryFeatureAndEveryWindowOfTheKitLooksTheSameInAFewDraws) {
    for (const char* folder : {"constants", "icons", "sprites", "templates/ui/kit"}) {
        for (const std::filesystem::path& file : ListFiles(ProjectRoot() / "content" / folder)) {
            // Paths are given relative to the content folder, as the tests' own files are.
            GameContent().AddFile(file.lexically_relative(ProjectRoot() / "content").string(), *ReadFile(file));
        }
    }
    // The kit's buttons click, silently here.
    GameContent().AddFile("configs/sounds.jsonc",
                          R"({ "$assets": { "click": { "$type": "RandomizedAudioTrack", "Clips": [] } } })");
    const std::filesystem::path fixtures = ProjectRoot() / "tests/fixtures/templates";
    LoadContent({{"templates/graphics.jsonc", *ReadFile(fixtures / "graphics.jsonc")},
                 {"templates/kit_sheet.jsonc", *ReadFile(fixtures / "kit_sheet.jsonc")}});
    std::vector<SceneObject*> screens = Instantiate(GameContent().Template("kit_sheet")).Children();
    screens.push_back(&Instantiate(GameContent().Template("graphics")));
    // Switched off until its turn in the loop, so that it does not show in the pictures of the
    // other screens.
    screens.back()->SetActive(false);
    auto& renderer = System<CanvasRenderer>();
    for (SceneObject* screen : screens) {
        screen->SetActive(true);
        // The plain way draws the whole screen in one call and serves as the reference for the
        // specialised one.
        renderer.SetSpecialised(false);
        Draw({0.3f, 0.5f, 0.7f, 1});
        EXPECT_EQ(_drawCalls, 1) << screen->Name();
        // A copy, because the next Draw replaces _picture.
        const Bitmap plain = _picture;
        renderer.SetSpecialised(true);
        Draw({0.3f, 0.5f, 0.7f, 1});
        // A window of cards takes a few dozen runs, where each of its hundreds of polygons could take one.
        EXPECT_LE(_drawCalls, 40) << screen->Name();
        size_t differing = 0;
        for (size_t i = 0; i < plain.Pixels.size(); ++i) {
            // The values are widened to int before they are subtracted, and a difference of up to
            // 2 is let through. Counting instead of stopping at the first one lets a failure tell
            // how much of the picture is off.
            differing += std::abs(int(plain.Pixels[i]) - int(_picture.Pixels[i])) > 2;
        }
        EXPECT_EQ(differing, 0) << screen->Name();
        screen->SetActive(false);
    }
}

}  // namespace
}  // namespace cr
