#pragma once

#include "engine/scene/component.h"

namespace cr {

// Where an object is. Every object has one, as its first component.
class Transform final : public Component {
    REFLECTED(Transform, Component)

public:
    // Relative to the parent.
    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    // In the world.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void LookAt(Vec3 target);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    // Along an axis scaled to zero the result is zero.
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Changes whenever LocalToWorld does, for those who cache what they derive from it.
    uint64_t Revision() const;

    // The parent object's transform, or null.
    Transform* Parent() const;

private:
    friend class SceneObject;

    // Marks only this transform. A descendant sees the change when it is next read, by the parent's revision, so
    // that moving a person touches none of the many parts that nobody reads in that frame.
    void Invalidate() { _isStale = true; }

    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable uint64_t _revision = 0;
    mutable uint64_t _parentRevision = 0;  // the parent's revision that _localToWorld was composed with
    mutable bool _isStale = true;          // the local values changed, or the parent did
};

}  // namespace cr
