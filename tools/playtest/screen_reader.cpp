/*
 * Works out, for an object in the present frame, whether a player could see it and where a finger
 * would reach it. Look sends an object under a canvas through tests for visibility, clipping and
 * cover, in that order, and any other through the main camera. Both paths share CoverOf, which
 * asks the pointer system what a touch would hit. Nothing is kept between calls, so a result may
 * be out of date after the next frame.
 */
#include "playtest/screen_reader.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/pointer/pointer_system.h"
#include "engine/canvas/rect_clip.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace cr {

namespace {

constexpr float LeastVisibleAlpha = 0.05f;

Rect WholeScreen() {
    return Rect::FromMinMax(Vec2(0), Engine::Current().Screen().Size());
}

// One disabled canvas at or above the object hides it. Only a label brings its own colour into
// this: one with alpha 0.1 in a group at 0.4 comes to 0.04, below the limit, while an object
// without a label counts as opaque itself.
bool IsDrawn(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* canvas = above->GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) {
            return false;
        }
    }
    const auto* label = object.GetComponent<Label>();
    const float ownAlpha = !label ? 1 : label->IsEnabled() ? label->GetColor().a : 0;
    return ownAlpha * CanvasGroup::EffectOn(object).Alpha >= LeastVisibleAlpha;
}

// An object without a rectangle fills its parent's.
Rect ScreenRectOf(const SceneObject& object) {
    const auto* rectangle = object.GetComponentInParent<RectTransform>();
    return rectangle ? rectangle->ScreenRect() : WholeScreen();
}

// Cut by each enabled clip at or above the object as well as by the screen, so that a row scrolled
// out of its list comes out empty.
Rect UnclippedPart(const SceneObject& object) {
    Rect part = ScreenRectOf(object).Intersection(WholeScreen());
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* clip = above->GetComponent<RectClip>(); clip && clip->IsEnabled()) {
            part = part.Intersection(ScreenRectOf(*above));
        }
    }
    return part;
}

// What takes a tap at this point in place of the object. A caption counts as part of the control that it is on.
SceneObject* CoverOf(const SceneObject& object, Vec2 point) {
    const Graphic* hit = PointerSystem::Raycast(point);
    if (!hit) {
        return nullptr;
    }
    SceneObject& top = hit->GetObject();
    const auto* control = object.GetComponentInParent<Control>();
    // What holds the object is no cover either: a touch on a label may hit the panel that it lies
    // in.
    const bool isOwn = top.IsInside(control ? control->GetObject() : object) || object.IsInside(top);
    return isOwn ? nullptr : &top;
}

Sighting LookOnCanvas(SceneObject& object) {
    const Rect whole = ScreenRectOf(object);
    if (!IsDrawn(object) || whole.IsEmpty()) {
        return {object, whole.Center(), Sighting::State::Invisible};
    }
    const Rect part = UnclippedPart(object);
    if (part.IsEmpty()) {
        return {object, whole.Center(), Sighting::State::OffScreen};
    }
    // A partly covered object can still be tapped beside its middle. In a part of 100 by 50 pixels
    // the spots are (50, 25), (20, 25), (80, 25), (50, 40) and (50, 10), and the first free one
    // wins.
    for (const Vec2 spot : {Vec2(0.5), Vec2(0.2, 0.5), Vec2(0.8, 0.5), Vec2(0.5, 0.8), Vec2(0.5, 0.2)}) {
        const Vec2 point = part.Min() + part.Size() * spot;
        if (!CoverOf(object, point)) {
            return {object, point, Sighting::State::Reachable};
        }
    }
    return {object, part.Center(), Sighting::State::Covered, CoverOf(object, part.Center())};
}

Sighting LookInWorld(SceneObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return {object};
    }
    const auto colliders = object.GetComponentsInChildren<Collider>();
    const auto solid = std::ranges::find_if(colliders, &Collider::IsEnabled);
    // The object's position may lie outside the shape that takes the tap, so the centre of the
    // first enabled collider goes before it.
    const Vec3 middle = solid == colliders.end() ? object.GetTransform().Position() : (*solid)->WorldBounds().Center;
    const Vec2 point(camera->WorldToScreenPoint(middle));
    if (!WholeScreen().Contains(point)) {
        return {object, point, Sighting::State::OffScreen};
    }
    SceneObject* cover = CoverOf(object, point);
    return {object, point, cover ? Sighting::State::Covered : Sighting::State::Reachable, cover};
}

std::string ReadAloud(const Label& label) {
    return std::string(TrimText(ReplaceAll(label.PlainText(), "\n", " ")));
}

bool HasName(const SceneObject& object, const ThingName& name) {
    if (name.IsText) {
        const auto* label = object.GetComponent<Label>();
        return label && ReadAloud(*label) == name.Value;
    }
    const auto withoutClones = [](const std::string& path) { return "/" + ReplaceAll(path, "(Clone)", ""); };
    const std::string end = withoutClones(name.Value);
    // The leading slash makes whole names match: "Button" finds "Shop(Clone)/Button" but not
    // "Shop/OkButton". The object's own name is tested first, so the path is asked for only when
    // that fits.
    return end.ends_with(withoutClones(object.Name())) && withoutClones(object.Path()).ends_with(end);
}

}  // namespace

Sighting ScreenReader::Look(SceneObject& object) {
    Sighting sighting = object.GetComponentInParent<Canvas>() ? LookOnCanvas(object) : LookInWorld(object);
    if (const auto* label = object.GetComponent<Label>()) {
        sighting.Text = ReadAloud(*label);
    }
    return sighting;
}

std::optional<Sighting> ScreenReader::Find(const ThingName& name) {
    std::optional<Sighting> best;
    for (const Transform* transform : Scenes().FindComponents<Transform>()) {
        if (HasName(transform->GetObject(), name)) {
            const Sighting sighting = Look(transform->GetObject());
            // The order of the State values is the ranking, from Reachable to Invisible, and on a
            // tie the earlier object stays.
            if (!best || sighting.Status < best->Status) {
                best = sighting;
            }
        }
    }
    return best;
}

std::vector<Sighting> ScreenReader::Texts() {
    std::vector<Sighting> texts;
    for (const Label* label : Scenes().FindComponents<Label>()) {
        if (const Sighting sighting = Look(label->GetObject()); sighting.IsSeen() && !sighting.Text.empty()) {
            texts.push_back(sighting);
        }
    }
    return texts;
}

std::vector<Sighting> ScreenReader::Tappables() {
    std::vector<Sighting> tappables;
    const auto add = [&](const Component& component) {
        if (const Sighting sighting = Look(component.GetObject()); sighting.Status == Sighting::State::Reachable) {
            tappables.push_back(sighting);
        }
    };
    for (const Control* control : Scenes().FindComponents<Control>()) {
        // A touch passes through a group that does not block raycasts, and with nothing behind it
        // CoverOf would find no cover and call the control reachable.
        if (control->IsUsable() && CanvasGroup::EffectOn(control->GetObject()).BlocksRaycasts) {
            add(*control);
        }
    }
    for (const Collider* collider : Scenes().FindComponents<Collider>()) {
        if (collider->IsEnabled()) {
            add(*collider);
        }
    }
    return tappables;
}

}  // namespace cr
