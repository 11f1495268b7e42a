#pragma once
// One look variant made of scene objects (a hat, a suit), shown or hidden as a whole.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class ObjectCustomizationContainer {
public:
    // Set by the scene.
    std::string _id;
    std::vector<engine::Ref<engine::GameObject>> _subject;

    const std::string& Id() const { return _id; }
    void SetActive(bool active) const;

    static void Describe(engine::json::Members<ObjectCustomizationContainer>& m);
};
