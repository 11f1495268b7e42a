#pragma once
// A cell laid over a room beside others of its kind (fire cells, wall pieces): it knows its adjacent
// cells through a list authored with the scene, not worked out while playing.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

template <class T>
class BaseNeighbour : public engine::Behaviour {
public:
    // Set in the scene: the adjacent cells. An entry whose cell is gone reads null and is passed over.
    std::vector<engine::Ref<T>> _neighbours;
    // The distance the list was gathered with; it travels with the list and is not read in play.
    float _maxDistance = 1.1f;

    static void Describe(engine::json::Members<BaseNeighbour<T>>& m) {
        m.Field("_neighbours", &BaseNeighbour<T>::_neighbours)
            .Field("_maxDistance", &BaseNeighbour<T>::_maxDistance);
    }
};
