#include "engine/canvas/drawing/canvas_mesh.h"

#include <optional>

#include <gtest/gtest.h>

namespace cr {
namespace {

enum class Shading { Even, Upwards, OneCorner };

// An upright rectangle in pixels, anticlockwise from its bottom left corner.
std::array<CanvasVertex, 4> Rectangle(const Rect& area, glm::vec4 bottom, glm::vec4 top, Shading shading) {
    const glm::vec2 points[] = {area.Min(), {area.Max().x, area.y}, area.Max(), {area.x, area.Max().y}};
    const glm::vec4 tints[] = {bottom, bottom, shading == Shading::Even ? bottom : top,
                               shading == Shading::Upwards ? top : bottom};
    std::array<CanvasVertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i].Position = points[i];
        corners[i].Tint = tints[i];
    }
    return corners;
}

// The pixels that a run's triangles cover, and its colour at a point, as the GPU interpolates it.
struct Drawn {
    float Pixels = 0;
    std::optional<glm::vec4> Tint;
};

Drawn DrawnBy(const CanvasMesh& mesh, const CanvasBatch& batch, glm::vec2 point) {
    Drawn drawn;
    for (size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
        const CanvasVertex& a = mesh.Vertices()[mesh.Indices()[i]];
        const CanvasVertex& b = mesh.Vertices()[mesh.Indices()[i + 1]];
        const CanvasVertex& c = mesh.Vertices()[mesh.Indices()[i + 2]];
        const glm::vec2 ab = b.Position - a.Position, ac = c.Position - a.Position, ap = point - a.Position;
        const float twice = ab.x * ac.y - ac.x * ab.y;
        drawn.Pixels += std::abs(twice) / 2;
        const float wb = (ap.x * ac.y - ac.x * ap.y) / twice;
        const float wc = (ab.x * ap.y - ap.x * ab.y) / twice;
        if (wb >= 0 && wc >= 0 && wb + wc <= 1) {
            drawn.Tint = a.Tint * (1 - wb - wc) + b.Tint * wb + c.Tint * wc;
        }
    }
    return drawn;
}

struct CutCase {
    const char* Name;
    Shading DimShading;
    bool CoverFirst;  // the opaque rectangle comes before the translucent one
    bool IsCut;
};

class CanvasMeshCutTest : public testing::TestWithParam<CutCase> {};

// A dim over the screen need not shade what an opaque panel drawn after it covers, and must keep its colours
// elsewhere. Where its corners' colours do not change evenly across it, a part of it would not have them.
TEST_P(CanvasMeshCutTest, ALargeRectangleLosesOnlyWhatALaterOpaqueOneCovers) {
    const CutCase& cut = GetParam();
    const Rect screen{0, 0, 400, 400};
    const Rect panel{100, 100, 200, 200};
    const glm::vec4 bottom{0, 0, 0, 0.5f};
    const glm::vec4 top{0.2f, 0.1f, 0, 0.5f};
    const auto dim = Rectangle(screen, bottom, top, cut.DimShading);
    const auto opaque = Rectangle(panel, {0.3f, 0.4f, 0.5f, 1}, {}, Shading::Even);
    CanvasMesh mesh;
    if (cut.CoverFirst) {
        mesh.Add(opaque, {}, nullptr, nullptr, 0);
    }
    mesh.Add(dim, {}, nullptr, nullptr, 0);
    if (!cut.CoverFirst) {
        mesh.Add(opaque, {}, nullptr, nullptr, 0);
    }
    mesh.Finish();

    const auto blended = std::ranges::find_if(
        mesh.Batches(), [](const CanvasBatch& batch) { return (batch.Features & CanvasFeature::Blend) != 0; });
    ASSERT_NE(blended, mesh.Batches().end());
    // The panel's outermost pixels stay under the dim as well.
    const float hidden = cut.IsCut ? (panel.width - 2) * (panel.height - 2) : 0;
    EXPECT_NEAR(DrawnBy(mesh, *blended, {0, 0}).Pixels, screen.width * screen.height - hidden, 1);
    EXPECT_EQ(DrawnBy(mesh, *blended, panel.Center()).Tint.has_value(), !cut.IsCut);
    if (cut.DimShading == Shading::OneCorner) {
        return;
    }
    for (const glm::vec2 point :
         {glm::vec2(50, 200), glm::vec2(200, 350), glm::vec2(350, 120), glm::vec2(200, 100.5f)}) {
        const std::optional<glm::vec4> tint = DrawnBy(mesh, *blended, point).Tint;
        ASSERT_TRUE(tint.has_value());
        const glm::vec4 expected = cut.DimShading == Shading::Upwards ? glm::mix(bottom, top, point.y / 400) : bottom;
        EXPECT_LT(glm::distance(*tint, expected), 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CanvasMeshCutTest,
                         testing::Values(CutCase{"Even", Shading::Even, false, true},
                                         CutCase{"Upwards", Shading::Upwards, false, true},
                                         CutCase{"CoverFirst", Shading::Even, true, false},
                                         CutCase{"OneCorner", Shading::OneCorner, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace cr
