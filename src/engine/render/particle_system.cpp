/*
 * Emits sparks over time and works out how they look from their age. StartCycle and OnFrame decide
 * how many are due, Emit stores each one's random birth values, and OnFrame ages the sparks and
 * drops those past their lifetime. Particles computes position, size and colour from these values
 * and the object's present transform, so no motion is accumulated from frame to frame. Submit
 * turns the result into quads that face the view.
 */
#include "engine/render/particle_system.h"

#include "engine/frame/engine.h"
#include "engine/render/drawing/draw_list.h"

namespace cr {

DESCRIBE(ParticleSystem) {
    FIELD(PlayOnEnable);
    FIELD(Loop);
    FIELD(Duration);
    FIELD(Burst);
    FIELD(Rate);
    FIELD(Radius);
    FIELD(Direction);
    FIELD(Spread);
    FIELD(Speed);
    FIELD(Gravity);
    FIELD(Drag);
    FIELD(LeavesTrail);
    FIELD(OnCanvas);
    FIELD(Lifetime);
    FIELD(Size);
    FIELD(EndScale);
    FIELD(Spin);
    FIELD(Colors);
    FIELD(Additive);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        // A loop that is still emitting is left alone; a single run starts over, and its burst
        // joins the sparks already in flight.
        if (system->IsActiveAndEnabled() && !(system->_isEmitting && system->Loop)) {
            system->StartCycle();
        }
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_sparks.clear();
    }
}

void ParticleSystem::OnEnabled() {
    Base::OnEnabled();
    const Vec3 position = GetTransform().Position();
    // Seeding by frame and position lets effects that start together in different places differ.
    // It must precede StartCycle, whose burst draws random numbers at once.
    _random.Reseed(Time().Frame + RoundToInt(glm::dot(position, Vec3(1009, 101, 10007))));
    if (PlayOnEnable) {
        StartCycle();
    }
}

void ParticleSystem::OnDisabled() {
    Base::OnDisabled();
    _isEmitting = false;
    _sparks.clear();
}

void ParticleSystem::OnFrame() {
    if (IsStopped()) {
        return;
    }
    const float delta = DeltaTime();
    for (Spark& spark : _sparks) {
        spark.Age += delta;
    }
    std::erase_if(_sparks, [](const Spark& spark) { return spark.Age >= spark.Lifetime; });
    if (!_isEmitting) {
        return;
    }
    // The fraction of a particle is carried over: with a Rate of 30 and frames of 1/60 s, _owed
    // reaches 0.5, then 1, so every second frame emits one.
    _owed += Rate * delta;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
    _time += delta;
    _isEmitting = _time < Duration;
    if (!_isEmitting && Loop) {
        StartCycle();
    }
}

void ParticleSystem::StartCycle() {
    _isEmitting = true;
    _time = 0;
    Emit(Burst);
}

void ParticleSystem::Emit(int count) {
    const auto pick = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        // Origin is in world space, while Offset and Velocity stay in the object's space until
        // Particles transforms them. The lower limit on Lifetime keeps the division by it there
        // valid.
        _sparks.push_back({
            .Origin = GetTransform().Position(),
            .Offset = (OnCanvas ? Vec3(_random.InsideUnitCircle(), 0) : _random.InsideUnitSphere()) * Radius,
            .Velocity = PickDirection() * pick(Speed),
            .Size = pick(Size),
            .Spin = pick(Spin),
            .Tint = Colors.empty() ? Color::White() : _random.Pick(Colors),
            .Lifetime = std::max(pick(Lifetime), 0.001f),
        });
    }
}

Vec3 ParticleSystem::PickDirection() {
    if (OnCanvas) {
        return AngleAxis(_random.Range(-Spread, Spread), WorldForward) * Normalized(Direction);
    }
    // An even draw of the cosine spreads directions evenly over the cap of a sphere; an even draw
    // of the angle would crowd them round the axis. With a Spread of 60 the cosine lies between
    // 0.5 and 1, and 0.75 gives a tilt of 41.4 degrees.
    const float tilt = std::acos(_random.Range(std::cos(Spread * DegreesToRadians), 1.0f)) * RadiansToDegrees;
    const Quat roll = AngleAxis(_random.Range(0.0f, 360.0f), WorldForward);
    return LookRotation(Direction) * roll * AngleAxis(tilt, WorldUp) * WorldForward;
}

std::vector<Particle> ParticleSystem::Particles() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const float scale = glm::length(Vec3(toWorld[0]));
    std::vector<Particle> particles;
    for (const Spark& spark : _sparks) {
        const float progress = spark.Age / spark.Lifetime;
        // The distance flown per unit of speed when drag slows it exponentially: a Drag of 2 at
        // age 1 gives (1 - e^-2) / 2 = 0.43 instead of 1. Without drag the formula would divide by
        // zero.
        const float coasted = Drag > 0 ? (1 - std::exp(-Drag * spark.Age)) / Drag : spark.Age;
        const Vec3 flown = toWorld * Vec4(spark.Offset + spark.Velocity * coasted, 0);
        // The fall follows the object's scale but not its rotation, and drag does not slow it.
        const Vec3 fallen = Gravity * scale * spark.Age * spark.Age / 2.0f;
        particles.push_back({(LeavesTrail ? spark.Origin : Vec3(toWorld[3])) + flown + fallen,
                             spark.Size * scale * Lerp(1.0f, EndScale, progress), spark.Spin * spark.Age,
                             spark.Tint.WithAlpha(spark.Tint.a * Clamp01(2 - 2 * progress))});
    }
    return particles;
}

void ParticleSystem::Submit(DrawList& list) const {
    if (OnCanvas || _sparks.empty()) {
        return;
    }
    const Vec4 tint = TintOf(0).Color;
    for (const Particle& particle : Particles()) {
        const Quat turn = AngleAxis(particle.Rotation, list.View.Forward);
        const float half = particle.Size / 2;
        list.Quads.push_back({particle.Position, turn * list.View.Right * half, turn * list.View.Up * half,
                              particle.Color.ToVec4() * tint, nullptr, Additive});
    }
}

}  // namespace cr
