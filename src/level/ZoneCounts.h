#pragma once
// What a collect goal remembers of its zones: the last count each zone reported, in order of first
// report. A zone's colour is kept with its count, so a zone that went with its scene still adds up.
#include <vector>

#include "foundation/ObjectColor.h"
#include "level/ObjectTriggerZone.h"
#include "platform/Ref.h"

class ZoneCounts {
public:
    struct Count {
        engine::Ref<ObjectTriggerZone> zone;
        ObjectColor color;
        int count;
    };

    void Set(ObjectTriggerZone* zone, int count) {
        for (Count& known : _counts) {
            if (known.zone.get() == zone) {
                known.count = count;
                return;
            }
        }
        _counts.push_back({zone, zone->Color(), count});
    }

    int Sum() const {
        int sum = 0;
        for (const Count& known : _counts) sum += known.count;
        return sum;
    }

    std::vector<Count>::const_iterator begin() const { return _counts.begin(); }
    std::vector<Count>::const_iterator end() const { return _counts.end(); }

private:
    std::vector<Count> _counts;
};
