#pragma once
// The opening scene: the hero drives up to the house for sale, walks to its sign, dreams aloud and is
// led by the tutorial hand to a button floating over him, whose tap opens the purchase. He is hidden
// and the front door locked from the moment the scene is made; the outro of the story undoes both.
#include <string>

#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class ScenarioSimpleButtonHolder;

class S01_01_Dream_Intro : public ScenarioBehaviour {
public:
    // Set in the template: the button over the hero, and what the camera frames while the car comes.
    engine::Ref<ScenarioSimpleButtonHolder> _button;
    engine::Ref<engine::Transform> _cameraPosition;

    void OnInitialize() override;
    engine::Routine Run() override;
    std::vector<std::string> RequiredLevelObjects() const override;

    // The economy id the story sells the house under: its shop step's, else the id the game has always
    // topped the money up for.
    static std::string HousePurchaseId();
    // Raises the saved money (and the HUD's counter) to the house's price when it is below; no analytics.
    static void TopUpMoneyForTheHouse();

    static void Describe(engine::json::Members<S01_01_Dream_Intro>& m);
    static std::vector<std::string> RequiredReferences() { return {"_button", "_cameraPosition"}; }
};
