/*
 * Walks the canvases in sorted order, has a CanvasPainter turn their graphics into one mesh, and
 * draws that mesh batch by batch with shaders built for the features of each batch. Prepare fills
 * the mesh, and Draw uploads it, calling Prepare itself when nothing is pending. On the way down
 * the tree, alpha, clip and mask travel in the painter's Inherited scope, which PaintTree puts
 * back when it leaves an object. Atlas and shaders are kept from frame to frame, while the mesh is
 * rebuilt by each Prepare.
 */
#include "engine/canvas/drawing/canvas_renderer.h"

#include <array>
#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/shadow.h"
#include "engine/canvas/rect_clip.h"
#include "engine/core/guarded.h"
#include "engine/gpu/gpu_mesh.h"
#include "engine/gpu/render_target.h"
#include "engine/gpu/shader.h"
#include "engine/render/particle_system.h"

namespace cr {
namespace {

// Positions arrive in pixels with (0, 0) at the bottom left: on a screen 800 wide, x = 400 becomes
// 0 in clip space. The locations must match the order of the attributes listed in Resources.
constexpr std::string_view CanvasVertexShader = R"(
layout(location = 0) in vec4 aPositionAndUv;
layout(location = 1) in vec4 aTint;
layout(location = 2) in vec4 aBox;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in vec4 aMaskBox;
layout(location = 5) in vec4 aMask;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vTint;
out vec4 vBox;
flat out vec4 vStyle;
out vec4 vMaskBox;
out vec4 vMask;

void main() {
    gl_Position = vec4(aPositionAndUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPositionAndUv.zw;
    vTint = aTint;
    vBox = aBox;
    vStyle = aStyle;
    vMaskBox = aMaskBox;
    vMask = aMask;
})";

// Built with the features of a run defined (canvas_mesh.h), so that each pixel pays only for what its run uses.
constexpr std::string_view CanvasFragmentShader = R"(
uniform sampler2D uPicture;
uniform sampler2D uMask;
in vec2 vUv;
in vec4 vTint;
in vec4 vBox;
flat in vec4 vStyle;
in vec4 vMaskBox;
in vec4 vMask;
out vec4 oColor;

// Pixels from the edge of a rounded box; negative inside.
float BoxDistance(vec4 box, float radius) {
    vec2 beyond = abs(box.xy) - box.zw + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Inside(float edge, float blur) {
    return smoothstep(0.0, 1.0, 0.5 - edge / (blur + 0.3));
}

void main() {
    float coverage = 1.0;
#ifdef BOX
    float edge = BoxDistance(vBox, vStyle.x);
    coverage = Inside(edge, vStyle.y) - (vStyle.z > 0.0 ? Inside(edge + vStyle.z, vStyle.y) : 0.0);
#endif
#ifdef MASK_BOX
    coverage *= Inside(BoxDistance(vMaskBox, vMask.z), 1.0);
#endif
#ifdef MASK_PICTURE
    coverage *= mix(1.0, texture(uMask, vMask.xy).a, vMask.w);
#endif

#ifdef PICTURE
    vec4 color = texture(uPicture, vUv) * vTint;
#else
    vec4 color = vTint;
#endif
#ifdef GREY
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vStyle.w);
#endif
    oColor = color * coverage;
})";

// The defines go ahead of the shared source because its #ifdef lines are resolved from top to
// bottom. A run with Picture and Grey gets those two defines, and the box and mask code drops out.
std::string FragmentShaderFor(CanvasFeatures features) {
    constexpr std::array<std::pair<CanvasFeatures, std::string_view>, 5> defines{{
        {CanvasFeature::Picture, "PICTURE"},
        {CanvasFeature::Box, "BOX"},
        {CanvasFeature::MaskBox, "MASK_BOX"},
        {CanvasFeature::MaskPicture, "MASK_PICTURE"},
        {CanvasFeature::Grey, "GREY"},
    }};
    std::string source;
    for (const auto& [feature, name] : defines) {
        if (features & feature) {
            source.append("#define ").append(name).append("\n");
        }
    }
    return source.append(CanvasFragmentShader);
}

// Gives null both for a missing component and for a disabled one, so callers need a single check.
template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// A shadow is the same graphic painted once more beforehand, in one colour and moved by an offset
// in the graphic's own units. The mask is applied last, so that it cuts the children painted
// afterwards but not the graphic itself.
void PaintGraphic(CanvasPainter& painter, Graphic& graphic) {
    const Mat4& toPixels = graphic.GetTransform().LocalToWorld();
    if (const Shadow* shadow = EnabledOn<Shadow>(graphic.GetObject())) {
        painter.Begin(glm::translate(toPixels, Vec3(shadow->Offset, 0)), shadow->Color);
        graphic.Paint(painter);
    }
    painter.Begin(toPixels);
    graphic.Paint(painter);
    if (const Image* image = graphic.As<Image>(); image && image->Mask) {
        image->ApplyMask(painter);
    }
}

// Additive particles are soft dots of light, the others flakes.
void PaintParticles(CanvasPainter& painter, const ParticleSystem& system) {
    // A square of side 1 about the origin, so that the particle's size becomes its side and it
    // turns about its middle. A radius of 0.5 makes it a full circle. Particle positions are used
    // as they are, without the transform of the system's object.
    const RoundedBox shape{{-0.5f, -0.5f, 1, 1}, system.Additive ? 0.5f : 0.15f, system.Additive ? 0.5f : 0};
    for (const Particle& particle : system.Particles()) {
        painter.Begin(ComposeMatrix(particle.Position, Euler(0, 0, particle.Rotation), Vec3(particle.Size)));
        painter.SetAdditive(system.Additive ? 1 : 0);
        painter.PaintBox(shape, particle.Color);
    }
}

void PaintTree(CanvasPainter& painter, const SceneObject& object);

// Paints the object first and its children after it, so children cover their parent. It narrows
// the inherited scope without restoring it, which is left to PaintTree or to the next canvas in
// BuildMesh.
void PaintContents(CanvasPainter& painter, const SceneObject& object) {
    // Done before painting, so the clip holds for the object's own graphic as well as for its
    // children.
    if (const RectClip* clip = EnabledOn<RectClip>(object)) {
        painter.Inherited.Clip = painter.Inherited.Clip.Intersection(clip->ScreenRect());
    }
    // Further down, alpha is only multiplied and the clip only intersected, so the whole subtree
    // can be skipped here.
    if (painter.Inherited.Alpha <= 0 || painter.Inherited.Clip.IsEmpty()) {
        return;
    }
    if (Graphic* graphic = EnabledOn<Graphic>(object)) {
        Guarded(graphic, [&] { PaintGraphic(painter, *graphic); });
    }
    if (const ParticleSystem* particles = EnabledOn<ParticleSystem>(object); particles && particles->OnCanvas) {
        PaintParticles(painter, *particles);
    }
    for (const SceneObject* child : object.Children()) {
        PaintTree(painter, *child);
    }
}

void PaintTree(CanvasPainter& painter, const SceneObject& object) {
    if (!object.IsActiveSelf()) {
        return;
    }
    // A disabled canvas hides everything below it. One that is sorted alone is not painted as part
    // of its parent, since its place in the order is its own.
    if (const Canvas* canvas = object.GetComponent<Canvas>();
        canvas && (!canvas->IsEnabled() || canvas->IsSortedAlone())) {
        return;
    }
    // A full copy, because the calls below change the scope in place. With an alpha of 0.8 outside
    // and a group of 0.5, the subtree gets 0.4, and the next sibling starts from 0.8 again.
    const CanvasPainter::Scope outer = painter.Inherited;
    if (const CanvasGroup* group = EnabledOn<CanvasGroup>(object)) {
        painter.Inherited.Alpha *= group->Alpha();
    }
    PaintContents(painter, object);
    painter.Inherited = outer;
}

}  // namespace

struct CanvasRenderer::Resources {
    // Six attributes of four floats, in the order of the shader's locations 0 to 5. The first
    // reads on past the x and y of the position into the texture coordinates, so those must follow
    // directly in CanvasVertex.
    explicit Resources(Gpu& gpu)
        : Triangles(gpu, sizeof(CanvasVertex),
                    {{4, AttributeType::Float, offsetof(CanvasVertex, Position)},
                     {4, AttributeType::Float, offsetof(CanvasVertex, Tint)},
                     {4, AttributeType::Float, offsetof(CanvasVertex, Box)},
                     {4, AttributeType::Float, offsetof(CanvasVertex, Style)},
                     {4, AttributeType::Float, offsetof(CanvasVertex, MaskBox)},
                     {4, AttributeType::Float, offsetof(CanvasVertex, Mask)}}),
          Atlas(gpu) {}

    // Made as runs first need them; a screen uses a handful.
    const Shader& ProgramFor(Gpu& gpu, CanvasFeatures features) {
        // Blend changes only the GPU state set in Draw, not the shader source, so a run with it
        // and one without it share a program.
        const CanvasFeatures shaded = features & ~CanvasFeature::Blend;
        auto found = Programs.find(shaded);
        if (found == Programs.end()) {
            // The shader is built in place inside the map. References to map entries stay valid
            // when others are added, so the returned one does too.
            found = Programs.try_emplace(shaded, gpu, CanvasVertexShader, FragmentShaderFor(shaded)).first;
        }
        return found->second;
    }

    std::map<CanvasFeatures, Shader> Programs;
    GpuMesh Triangles;
    CanvasAtlas Atlas;
    CanvasMesh Mesh;
};

// Defined here, where Resources is complete, because unique_ptr needs the full type to destroy it.
CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

// Starts from an empty mesh each time, so Prepare can repeat it. The resources must exist already.
void CanvasRenderer::BuildMesh(Gpu& gpu) {
    _resources->Mesh.Clear();
    CanvasPainter painter(gpu, _resources->Atlas, _resources->Mesh);
    const Rect screen = Rect::FromMinMax(Vec2(0), Engine::Current().Screen().Size());
    for (const Canvas* canvas : System<CanvasSystem>().SortedCanvases()) {
        // The walk enters at the canvas itself, past the group handling in PaintTree, so the alpha
        // has to be fetched here. The clip restarts at the whole screen, with no mask left from
        // the previous canvas.
        painter.Inherited = {CanvasGroup::EffectOn(canvas->GetObject()).Alpha, screen};
        PaintContents(painter, canvas->GetObject());
    }
    _resources->Mesh.Finish();
}

void CanvasRenderer::Prepare(Gpu& gpu) {
    gpu.MakeCurrent();
    if (!_resources) {
        _resources = std::make_unique<Resources>(gpu);
    }
    auto& [programs, triangles, atlas, mesh] = *_resources;
    mesh.SetSpecialised(_specialised);
    BuildMesh(gpu);
    // Drop the pictures of earlier screens first, and grow only if this one alone is too much.
    if (atlas.HasOverflowed()) {
        // The triangles already laid out refer to places in the old atlas, so the mesh must be
        // built again after clearing, and likewise after enlarging. One Prepare builds three times
        // at most.
        atlas.Clear();
        BuildMesh(gpu);
    }
    if (atlas.HasOverflowed()) {
        atlas.Enlarge();
        BuildMesh(gpu);
    }
    _isPrepared = true;
}

void CanvasRenderer::Draw(Gpu& gpu, const RenderTarget& screen) {
    // Reading the flag also clears it, so one prepared mesh serves one Draw. Prepare sets the
    // flag, hence the second reset below.
    if (!std::exchange(_isPrepared, false)) {
        Prepare(gpu);
        _isPrepared = false;
    }
    gpu.MakeCurrent();
    auto& [programs, triangles, atlas, mesh] = *_resources;
    screen.Bind();
    triangles.Upload(mesh.Vertices(), mesh.Indices());
    for (const CanvasBatch& batch : mesh.Batches()) {
        // The fragment shader scales colour and alpha alike by the coverage, which calls for
        // premultiplied blending. Runs without Blend simply replace what is behind them.
        gpu.Apply({.Blend = batch.Features & CanvasFeature::Blend ? BlendMode::Premultiplied : BlendMode::Opaque});
        const Shader& program = _resources->ProgramFor(gpu, batch.Features);
        program.Use();
        program.Set("uScreen", Engine::Current().Screen().Size());
        // Both textures are dereferenced for every batch, so a batch needs a picture and a mask
        // even when its shader samples neither.
        program.Set("uPicture", *batch.Picture, 0);
        program.Set("uMask", *batch.Mask, 1);
        triangles.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

}  // namespace cr
