#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace cr {

// How a script names something: by a text that the player reads, or by an object's name or the end of its path.
struct ThingName {
    std::string Value;
    bool IsText = false;

    std::string ToString() const { return IsText ? '"' + Value + '"' : Value; }
};

// An active object as the player finds it.
struct Sighting {
    enum class State { Reachable, Covered, OffScreen, Invisible };

    Handle<SceneObject> Thing;
    // In pixels from the bottom left: where a finger reaches it, or else its middle.
    Vec2 Point{0};
    State Status = State::Invisible;
    Handle<SceneObject> CoveredBy;
    // What its label says, on one line.
    std::string Text;

    bool IsSeen() const { return Status <= State::Covered; }
};

// Reads the present frame as a player would, without drawing it.
class ScreenReader {
public:
    static Sighting Look(SceneObject& object);
    // Of the objects with that name, the first of those easiest to reach. Empty when there is none.
    static std::optional<Sighting> Find(const ThingName& name);

    // The labels that can be seen, and the controls and colliders that a finger can reach.
    static std::vector<Sighting> Texts();
    static std::vector<Sighting> Tappables();
};

}  // namespace cr
