/*
 * Stores each pose relative to its parent and derives world values by walking up the parent chain
 * on every call, with no cache. World setters convert through the parent's current pose into local
 * values. Changes bump a counter shared by all transforms. Parent and child links are plain
 * pointers that own nothing, and SetParent updates both sides together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // refusing a cycle
    // World values are read through parent_, so they must be saved before the link changes.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent scale of 2 becomes local 3. A zero parent axis can't
        // be divided out, so it becomes 0.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    Touched();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touched();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Touched();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touched();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then translate: (1, 0, 0) with scale 2, a 90 degree z turn and position
    // (5, 0, 0) gives (5, 2, 0).
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse, starting at the root.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 q = localRotation_.Inverse() * (p - localPosition_);
    return {localScale_.x != 0 ? q.x / localScale_.x : 0, localScale_.y != 0 ? q.y / localScale_.y : 0,
            localScale_.z != 0 ? q.z / localScale_.z : 0};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touched();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q; the inverse must stand on the left because quaternion products
    // don't commute.
    localRotation_ = parent_ ? parent_->rotation().Inverse() * q : q;
    Touched();
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so skew from a rotated child under uneven
    // scaling isn't represented.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
