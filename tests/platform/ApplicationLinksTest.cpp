/*
 * Checks that opened links are logged and kept in order in a list that belongs to the running
 * engine, and that the application identifier can be read without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace engine;

TEST(ApplicationLinksTest, TheIdentifierIsTheBuildsAndOpenedLinksAreLoggedAndKeptPerEngine) {
    EXPECT_EQ(Application::identifier(), "com.housedays.game");
    {
        Engine engine;
        LogCapture log;
        Application::OpenURL("market://details?id=" + Application::identifier());
        Application::OpenURL("https://example.org/privacy");
        EXPECT_EQ(Application::openedURLs(),
                  (std::vector<std::string>{"market://details?id=com.housedays.game",
                                            "https://example.org/privacy"}));
        EXPECT_EQ(log.Count(LogLevel::Info, "market://details?id=com.housedays.game"), 1);
    }
    // Created after the first engine's scope has closed, so a list that outlived its engine would
    // show up here.
    Engine next;
    EXPECT_TRUE(Application::openedURLs().empty());
}
