/*
 * Keeps a tree of poses in which a transform stores position, rotation and scale relative to its
 * parent and derives world values by walking the parent links on demand. Nothing is cached, so a
 * change to an ancestor shows in the next read of a descendant. World setters convert their
 * argument into the parent's space and store the local result. Reparenting edits two links that
 * must agree, the child's parent pointer and the parent's child list, and then settles scene, pose
 * and activation in that order.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/EngineInternal.h"
#include "platform/Log.h"

namespace engine {

// Copying the links as well would give the copy a parent whose list does not hold it, and children
// that still point at the original.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A parent from this transform's own subtree would close a loop, and walks that end at a null
    // parent, such as root() or position(), would never finish.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent: " + gameObject()->name() + " cannot become a child of its own descendant.");
        return;
    }
    // World pose and active state depend on the old parent, so they are read before the detach.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();
    DetachFromParent();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
    }
    EngineInternal engine;
    // The object follows its new parent into that parent's scene; becoming a root leaves the scene
    // as it is.
    if (parent && parent->gameObject()->scene() != gameObject()->scene())
        engine.MoveToScene(gameObject(), parent->gameObject()->scene().handle());
    if (worldPositionStays) {
        // The new parent is already linked here, so the setters convert the saved world pose into
        // its space.
        SetPositionAndRotation(worldPosition, worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of world scale 2 gives local scale 3. An axis on which the
        // parent is flattened to 0 gets 0 instead of infinity or NaN.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        _localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    if (gameObject()->_introduced) engine.ApplyActivation(gameObject(), wasActive);
}

Transform* Transform::root() {
    Transform* at = this;
    while (at->_parent) at = at->_parent;
    return at;
}

Transform* Transform::GetChild(int index) const {
    // The range is checked on the signed value, because a negative index cast to size_t would
    // become a huge one.
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

// Descends one name per turn through direct children: "Arm/Hand" needs a child Arm that has a
// child Hand. Among siblings of equal name the first is taken, with no return to a later one if
// the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->_children) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        at = next;
        // The last part must empty the path explicitly: npos + 1 wraps to 0, and the same part
        // would be searched again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

// The walk starts at this transform, so it counts as its own child; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->_parent) {
        if (at == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    // A root has no sibling list, so its index is its place among the scene's root objects.
    if (!_parent) {
        Scene scene = gameObject()->scene();
        auto roots = scene.GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == gameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The transform has already been taken out, so the index counts places among the others. In A,
    // B, C, moving A to 2 leaves B, C and inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->childCount() : 0);
}

// Scales, rotates, then translates at each level, from here up to the root. With scale 2, no
// rotation and position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, starting at the root. An axis scaled to 0 has lost its
// coordinate and comes back as 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y),
            divide(unrotated.z, _localScale.z)};
}

// Leaves out the translation of TransformPoint, so it suits offsets and not places.
Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 inParent = _localRotation * Vector3::Scale(_localScale, local);
    return _parent ? _parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Vector3 inParent = _parent ? _parent->InverseTransformVector(world) : world;
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * inParent;
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(unrotated.x, _localScale.x), divide(unrotated.y, _localScale.y),
            divide(unrotated.z, _localScale.z)};
}

Vector3 Transform::position() const {
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // Solves parent * local = world for local; normalizing keeps rounding errors from building up
    // over repeated turns.
    _localRotation = (_parent ? Quaternion::Inverse(_parent->rotation()) * world : world).normalized();
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so the distance moved is in world units whatever the
    // scale.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

// The side of the multiplication picks the axes: on the left the turn is about world axes, on the
// right about the transform's own.
void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (worldSpace) {
        SetRotation(turn * rotation());
    } else {
        SetLocalRotation(_localRotation * turn);
    }
}

void Transform::Rotate(Vector3 axis, float degrees, bool worldSpace) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (worldSpace) {
        SetRotation(turn * rotation());
    } else {
        SetLocalRotation(_localRotation * turn);
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 direction = worldPoint - position();
    // A point at the transform's own position gives no direction, so the rotation stays. The bound
    // is on the squared length, which means a distance of 1e-6.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
