/*
 * Keeps a position, rotation and scale relative to the parent, and derives world values by walking
 * up the parent chain. The local setters only mark this transform as stale, and the world setters
 * convert into the parent's space and go through them. LocalToWorld recomposes the cached matrix
 * when it is next read and raises a revision, by which children notice that their own matrix is
 * out of date.
 */
#include "engine/scene/transform.h"

namespace cr {

DESCRIBE(Transform) {
    FIELD(_position);
    FIELD(_rotation);
    FIELD(_scale);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (_position != position) {
        _position = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (_rotation != rotation) {
        _rotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (_scale != scale) {
        _scale = scale;
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 target) {
    const Vec3 direction = target - Position();
    // A zero direction has no rotation to look along, so the current one is kept.
    if (SqrMagnitude(direction) > 0) {
        SetRotation(LookRotation(direction));
    }
}

const Mat4& Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    // This call must come before the revisions are compared, since it may raise the parent's. If
    // the parent moves from revision 4 to 5 here, a child that recorded 4 recomposes below.
    const Mat4* above = parent ? &parent->LocalToWorld() : nullptr;
    if (_isStale || (parent && parent->_revision != _parentRevision)) {
        const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
        _localToWorld = above ? *above * local : local;
        // Zero stands for no parent. A parent that has been read has a revision of at least 1, so
        // the two never match.
        _parentRevision = parent ? parent->_revision : 0;
        _isStale = false;
        ++_revision;
    }
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // Undoes the steps in reverse: parent, position, rotation, then scale. Without a parent or
    // rotation, at x = 10 with scale 2, world x = 14 becomes 4 and then 2.
    Vec3 local = glm::inverse(_rotation) * ((parent ? parent->InverseTransformPoint(world) : world) - _position);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    }
    return local;
}

uint64_t Transform::Revision() const {
    // Refreshes first, or a pending change here or in an ancestor would not show in the number.
    LocalToWorld();
    return _revision;
}

Transform* Transform::Parent() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace cr
