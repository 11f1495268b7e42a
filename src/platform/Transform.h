/*
 * Pairs each stored local value with a world counterpart that is worked out through the parent
 * chain. Local setters write one field, world setters convert first, and the rotation setters of
 * both kinds normalize what they store. Euler angles and axis directions are derived from the
 * quaternion on each call, and no copy of them is kept. Moving a parent therefore needs no update
 * of its children.
 */
#pragma once
// Position, rotation and scale of a game object relative to its parent, and the hierarchy itself.
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    // A copied transform keeps its local pose but no place in a hierarchy.
    Transform(const Transform& other);

    Transform* parent() const { return _parent; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    // This is the live list: reparenting or reordering a child while iterating over it invalidates
    // the iteration, so copy it first.
    const std::vector<Transform*>& children() const { return _children; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 value) { _localPosition = value; }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion value) { _localRotation = value.normalized(); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value) { _localScale = value; }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    // Just the quaternion is stored, so the angles read back may differ from those set while
    // describing the same turn.
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, exact without rotated non-uniform parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    // The axes are turned by the world rotation alone, so scale does not lengthen them.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Keeps the length of the vector, since scale is ignored; TransformVector applies scale as
    // well.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void Rotate(Vector3 axis, float degrees, bool worldSpace = false);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

private:
    // Friends can reach the links directly and must keep both sides in step: a parent pointer and
    // an entry in that parent's child list.
    friend class GameObject;
    friend class Engine;

    // Undoes the links and nothing more; SetParent saves the world pose and the active state
    // before calling it.
    void DetachFromParent();

    // Null marks a root, whose local values are also its world values.
    Transform* _parent = nullptr;
    // The order is the sibling order, which decides indexes and which of two equally named
    // children Find returns.
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    // Must start at one, because a default Vector3 is zero and would collapse the object to a
    // point.
    Vector3 _localScale = Vector3::one();
};

}  // namespace engine

#include "platform/GameObject.h"
