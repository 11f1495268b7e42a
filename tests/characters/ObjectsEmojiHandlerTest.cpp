#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeCharacterScene.h"
#include "ScreenFollowScene.h"
#include "characters/HomeHandlerServices.h"
#include "characters/InputHandler.h"
#include "characters/ObjectsEmojiHandler.h"
#include "platform/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

using namespace engine;

namespace {

// Home mode's handler as the tap handler sees it: the characters it made.
class FakeHomeHandler : public Behaviour, public HomeHandlerServices, public HouseRoomsHandlerServices {
public:
    std::vector<BaseCharacter*> Characters() const override { return characters; }
    HouseRoomsHandlerServices& HouseRoomsHandler() override { return *this; }
    bool IsPointAvailable(Vector3) const override { return true; }
    std::vector<BaseCharacter*> characters;
};

class ObjectsEmojiHandlerTest : public test::HomeCharacterScene {
protected:
    // A camera at the origin looking along +z, as the home's gameplay camera would look at her.
    static void MakeCamera() {
        auto* object = GameObject::Create("GameplayCamera");
        auto* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(90);
        object->AddComponent<test::FakeGameplayCamera>()->camera = camera;
    }
    // A press in the middle of the screen.
    static void Tap() {
        PointerEventData press;
        press.position = {Screen::width() / 2.0f, Screen::height() / 2.0f};
        InputHandler::onPointerDown.Raise(press);
    }

    LogCapture log;
};

// A tap on a wandering character on the layer "Character" shows its own emoji, stops its wandering and
// makes it dance; anything else about the tap leaves the character as it was.
TEST_F(ObjectsEmojiHandlerTest, ATapOnAHomeCharacterShowsItsEmojiStopsItsAIAndDances) {
    struct Case {
        const char* what;
        bool camera;
        bool characterLayer;
        bool emoji;
        bool reacts;
    };
    const Case cases[] = {
        {"a tapped character", true, true, true, true},
        {"no gameplay camera to cast from", false, true, true, false},
        {"another layer", true, false, true, false},
        {"a character without emoji", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.camera) MakeCamera();
        // Her capsule's middle on the camera's axis, 10 ahead.
        GirlCharacter* girl = MakeGirl({0, -0.85f, 10});
        girlEmoji->_homeEmoji = {3, 4};
        if (!c.characterLayer) girl->gameObject()->SetLayer(0);
        if (!c.emoji) Destroy(girlEmoji);
        auto* ai = girl->GetComponent<AIModule>();
        ai->StartBehaviour(true);
        GameObject::Create("Taps")->AddComponent<ObjectsEmojiHandler>();
        engine.Tick(kFrame);

        Tap();
        EXPECT_EQ(ai->IsActive(), !c.reacts);
        EXPECT_EQ(girl->IsHappyLoopActive(), c.reacts);
        if (c.emoji) {
            std::vector<std::vector<int>> expected;
            if (c.reacts) expected.push_back({3, 4});
            EXPECT_EQ(girlEmoji->shown, expected) << "her own emoji";
        }
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) Destroy(root);
        engine.Tick(kFrame);
    }
}

TEST_F(ObjectsEmojiHandlerTest, AfterAStoryEveryHomeCharacterWithEmojiShowsOne) {
    auto* taps = GameObject::Create("Taps")->AddComponent<ObjectsEmojiHandler>();
    taps->ShowCharactersEmoji();  // outside home: nobody to cheer

    GirlCharacter* girl = MakeGirl();
    test::RecordingEmoji* shown = girlEmoji;
    GirlCharacter* plain = MakeGirl({2, 0, 0});
    Destroy(girlEmoji);
    engine.Tick(kFrame);
    GameObject::Create("Home")->AddComponent<FakeHomeHandler>()->characters = {plain, girl};
    taps->ShowCharactersEmoji();
    EXPECT_EQ(shown->shown, (std::vector<std::vector<int>>{{8, 9, 10, 11}}));
}

}  // namespace
