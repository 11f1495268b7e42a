#pragma once
// The scale a pooled thing has when it first pops in, put back before every later pop: one given back
// mid-bounce pops in at its full size next time, not at the size the bounce was cut at.
#include "platform/Transform.h"
#include "platform/Vector.h"

class RestScale {
public:
    void Restore(engine::Transform& transform) {
        if (!_known) {
            _scale = transform.localScale();
            _known = true;
        }
        transform.SetLocalScale(_scale);
    }

private:
    bool _known = false;
    engine::Vector3 _scale{1, 1, 1};
};
