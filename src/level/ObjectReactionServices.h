#pragma once
// What level code uses of the emoji reactions, which live with the characters above it: an emoji by
// number rising over a world object (the hero when the fat bystander bursts, say), at most one per
// object at a time. The reaction derives from this class and installs how emoji are made (from the
// emoji pool of the interface canvas); until then none are shown and the level plays on without them.
namespace engine {
class Transform;
}

class ObjectReactionServices {
public:
    using Creator = void (*)(int index, engine::Transform* objectTransform);

    virtual ~ObjectReactionServices() = default;

    // Emoji `index` over `objectTransform`; nothing while that object already shows one, or when no
    // emoji can be made.
    static void Create(int index, engine::Transform* objectTransform) {
        if (_creator) _creator(index, objectTransform);
    }

protected:
    static void SetCreator(Creator creator) { _creator = creator; }

private:
    inline static Creator _creator = nullptr;
};
