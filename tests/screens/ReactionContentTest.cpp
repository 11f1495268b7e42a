#include <gtest/gtest.h>

#include <cstdlib>

#include "characters/ObjectColorBubbleFactory.h"
#include "characters/ObjectReactionFactory.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/RectTransform.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The authored main scene: the HUD's canvas holds the bubble pool and emoji 0 to 12, on a rectangle
// that covers the screen, so the pictures placed in it follow the world points they are made for.
TEST(ReactionContentTest, TheHudHoldsTheColourBubbleAndThirteenEmoji) {
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    ASSERT_NE(content, nullptr);
    testing_support::TempFolder folder;
    DataFolder::Set(folder.Path());
    Engine engine;
    ASSERT_TRUE(ContentLibrary::Mount(content));
    ASSERT_TRUE(SceneManager::LoadScene("Main").IsValid());

    ObjectReactionFactory* emoji = ObjectReactionFactory::Instance();
    ObjectColorBubbleFactory* bubbles = ObjectColorBubbleFactory::Instance();
    ASSERT_NE(emoji, nullptr);
    ASSERT_NE(bubbles, nullptr);
    auto* area = dynamic_cast<RectTransform*>(emoji->transform());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(area->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(bubbles->transform(), emoji->transform());

    ASSERT_NE(bubbles->Template(), nullptr);
    EXPECT_FALSE(bubbles->Template()->gameObject()->activeSelf());
    EXPECT_NE(bubbles->Template()->_icon.get(), nullptr);
    EXPECT_EQ(emoji->ProductCount(), 13);
    for (int number = 0; number < 13; ++number) {
        ObjectReaction* reaction = emoji->Create(number);
        ASSERT_NE(reaction, nullptr) << number;
        EXPECT_EQ(reaction->TypeIndex(), number);
        EXPECT_NE(reaction->_image.get(), nullptr);
        EXPECT_FLOAT_EQ(reaction->_lifetime, 2);
    }
}

}  // namespace
