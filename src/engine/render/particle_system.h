#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace cr {

// One particle as it looks now, in world space (which on a canvas is the canvas's own).
struct Particle {
    Vec3 Position;
    float Size;
    float Rotation;
    cr::Color Color;
};

// Sparks, smoke and confetti. Lengths are in the object's own units; a pair is a range to draw from.
class ParticleSystem : public Renderer {
    REFLECTED(ParticleSystem, Renderer)

public:
    // When they are born: a burst at the start and a steady rate a second, for a duration that may loop.
    bool PlayOnEnable = true;
    bool Loop = false;
    float Duration = 1;
    int Burst = 0;
    float Rate = 0;

    // How they fly: from within a radius, at most `Spread` degrees off the direction.
    float Radius = 0;
    Vec3 Direction = WorldUp;
    float Spread = 180;
    Vec2 Speed{1};
    Vec3 Gravity{0};
    float Drag = 0;
    bool LeavesTrail = false;  // they stay where they were born when the object moves on
    bool OnCanvas = false;     // they keep to the xy plane, and the canvas draws them in place of the world

    // How they look. Each takes one of the colours, and fades over the second half of its life.
    Vec2 Lifetime{1};
    Vec2 Size{0.3f};
    float EndScale = 1;
    Vec2 Spin{0};  // degrees a second
    std::vector<Color> Colors;
    bool Additive = false;

    // These reach the systems below this object too. After Stop the living particles fly on.
    void Play();
    void Stop();
    void Clear();
    // It emits no more and its last particle has gone.
    bool IsStopped() const { return !_isEmitting && _sparks.empty(); }

    std::vector<Particle> Particles() const;
    void Submit(DrawList& list) const override;

private:
    // A particle's birth; where it is now follows from its age.
    struct Spark {
        Vec3 Origin;
        Vec3 Offset;
        Vec3 Velocity;
        float Size;
        float Spin;
        Color Tint;
        float Lifetime;
        float Age = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void StartCycle();
    void Emit(int count);
    Vec3 PickDirection();

    std::vector<Spark> _sparks;
    Random _random;  // its own, so that an effect never changes the luck of the game
    bool _isEmitting = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace cr
