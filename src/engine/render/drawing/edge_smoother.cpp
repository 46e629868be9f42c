#include "engine/render/drawing/edge_smoother.h"

#include <glm/vec2.hpp>

namespace cr {
namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The corners are read between four pixels each, so that five reads see a square of nine. Their differences point
// along the edge; two pairs of reads along it are blended, the wider pair unless it reaches past the colours seen.
// A smoothed pixel reads at most four pixels and a half away along an edge; `Reach` leaves a pixel more.
constexpr std::string_view FragmentSource = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;
float Brightness(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec4 middle = texture(picture, uv);
    float m = Brightness(middle);
    float nw = Brightness(texture(picture, uv + vec2(-0.5, 0.5) * texel));
    float ne = Brightness(texture(picture, uv + vec2(0.5, 0.5) * texel));
    float sw = Brightness(texture(picture, uv + vec2(-0.5, -0.5) * texel));
    float se = Brightness(texture(picture, uv + vec2(0.5, -0.5) * texel));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * texel;
    vec4 near = 0.5 * (texture(picture, uv - along / 6.0) + texture(picture, uv + along / 6.0));
    vec4 wide = near * 0.5 + 0.25 * (texture(picture, uv - along * 0.5) + texture(picture, uv + along * 0.5));
    float wideBrightness = Brightness(wide);
    result = wideBrightness < darkest || wideBrightness > brightest ? near : wide;
}
)";

constexpr glm::vec2 Corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
constexpr uint32_t Triangles[] = {0, 1, 2, 0, 2, 3};

}  // namespace

EdgeSmoother::EdgeSmoother(Gpu& gpu)
    : _shader(gpu, VertexSource, FragmentSource),
      _screen(gpu, sizeof(glm::vec2), {{2, AttributeType::Float, 0}}),
      _patches(gpu) {
    _screen.Upload(std::vector<glm::vec2>(std::begin(Corners), std::end(Corners)), Triangles);
}

void EdgeSmoother::Copy(const Texture& picture) {
    Prepare(picture);
    _screen.Draw();
}

void EdgeSmoother::Copy(const Texture& picture, std::span<const ScreenBox> rectangles) {
    Prepare(picture);
    _patches.Draw(rectangles);
}

void EdgeSmoother::Prepare(const Texture& picture) {
    _shader.Use();
    _shader.Set("picture", picture, 0);
    _shader.Set("texel", 1.0f / glm::vec2(picture.Size()));
}

}  // namespace cr
