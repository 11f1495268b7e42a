/*
 * Checks that the factory turns a character type into a fresh copy of the matching template under
 * a given parent. Templates are built outside the scene, given a default velocity that serves as
 * their mark, and listed on a factory component. The tests then ask for characters by type and
 * look at the copies, the parent's child count and the logged errors.
 */
#include <gtest/gtest.h>

#include "characters/CharacterScene.h"
#include "characters/CharactersFactory.h"
#include "platform/Log.h"

using namespace engine;

namespace {

class CharactersFactoryTest : public test::CharacterScene {
protected:
    // A template kept out of the scene, as the home's templates are.
    BaseCharacter* Template(const std::string& name, CharacterType type, float velocity) {
        // The lambda hands back the root object, and the character is fetched from what
        // BuildPrefab returns.
        GameObject* root = engine.BuildPrefab([&] { return MakeCharacter(name, {}, type)->gameObject(); });
        auto* character = root->GetComponent<BaseCharacter>();
        character->SetDefaultVelocity(velocity);
        return character;
    }

    // Keeps the order of the list, which decides between templates of one type, and passes null
    // entries through.
    CharactersFactory* Factory(std::vector<BaseCharacter*> templates) {
        auto* factory = Object("Characters", {})->AddComponent<CharactersFactory>();
        for (BaseCharacter* characterTemplate : templates)
            factory->_charactersTemplates.emplace_back(characterTemplate);
        return factory;
    }

    LogCapture log;
};

TEST_F(CharactersFactoryTest, TwoGirlsFromOneTemplateAreTwoIndependentCharacters) {
    Floor();
    // The velocities differ, 5 for the hero and 4 for the girl, so a copy shows which template it
    // came from.
    CharactersFactory* factory =
        Factory({Template("Hero", CharacterType::Hero, 5), Template("Girl", CharacterType::Girl, 4)});
    Transform* root = Object("House", {})->transform();

    BaseCharacter* first = factory->CreateCharacter(CharacterType::Girl, root);
    BaseCharacter* second = factory->CreateCharacter(CharacterType::Girl, root);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    for (BaseCharacter* girl : {first, second}) {
        EXPECT_EQ(girl->transform()->parent(), root);
        EXPECT_TRUE(girl->gameObject()->activeInHierarchy());
        EXPECT_EQ(girl->CharacterType(), CharacterType::Girl);
        EXPECT_FLOAT_EQ(girl->DefaultVelocity(), 4);
        // Each drives its own body and plays on its own animator.
        EXPECT_EQ(girl->CharacterController()->gameObject(), girl->gameObject());
        EXPECT_EQ(girl->CharacterController()->Rigidbody()->gameObject(), girl->gameObject());
        EXPECT_EQ(girl->AnimatorTransform()->parent(), girl->transform());
    }
    EXPECT_EQ(root->childCount(), 2);

    // Both girls start at the origin. Only the first is moved and animated, so a body or animator
    // shared between the copies would show up on the second.
    first->Move({1, 0, 0});
    first->SetFullBodyAnimation(BaseCharacter::FullBodyAnimationType::Girl_Happy);
    Steps(1);
    EXPECT_NEAR(first->transform()->position().x, 1, 0.01f);
    EXPECT_NEAR(second->transform()->position().x, 0, 0.01f);
    EXPECT_EQ(second->CurrentFullBodyAnimation(), BaseCharacter::FullBodyAnimationType::Normal);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CharactersFactoryTest, AMissingTypeMakesNothingAndATypeListedTwiceKeepsItsFirstTemplate) {
    // The list ends in a null entry, which the factory has to get past while sorting.
    CharactersFactory* factory = Factory(
        {Template("Hero", CharacterType::Hero, 5), Template("Hero again", CharacterType::Hero, 9), nullptr});
    Transform* root = Object("House", {})->transform();

    EXPECT_EQ(factory->CreateCharacter(CharacterType::Friend, root), nullptr);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "no template for the character Friend"), 1);
    // The duplicate hero is reported although the request was for a Friend, because the first
    // request sorts the whole list.
    EXPECT_EQ(log.Count(LogLevel::Error, "a second template for the character Hero"), 1);

    BaseCharacter* hero = factory->CreateCharacter(CharacterType::Hero, root);
    ASSERT_NE(hero, nullptr);
    // A velocity of 5 marks the first hero template; the second would have given 9.
    EXPECT_FLOAT_EQ(hero->DefaultVelocity(), 5);
    // The templates are sorted once: the second template is reported only the first time.
    EXPECT_NE(factory->CreateCharacter(CharacterType::Hero, root), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "a second template"), 1);
}

}  // namespace
