/*
 * Opens the album screen over stories and entries chosen by each test, then checks its paging, its
 * fade-in, the photo a cell opens and the way it closes. The settings are written before the album
 * is opened, and the last test leaves them as authored. Small helpers turn the state of the screen
 * into plain lists, so one comparison covers a whole page of cells. Animations advance only while
 * the fixture runs frames, so a check made right after a call sees what that call did by itself.
 */
#include "screens/AlbumScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "screens/AlbumFixture.h"

using engine::Ref;

namespace {

// Ten stories, the fourth without an album entry; the entries listed in another order than the stories.
constexpr const char* kStories = R"([
    {"_storyType": "HouseDreamAndPurchase"}, {"_storyType": "Friend"}, {"_storyType": "Bathroom_Accident"},
    {"_storyType": "Fire_Alert"}, {"_storyType": "Bedroom_Bed"}, {"_storyType": "Kitchen_Fridge"},
    {"_storyType": "Kitchen_Flowers"}, {"_storyType": "Street_Car"}, {"_storyType": "General_Cat"},
    {"_storyType": "Unlock_Kitchen"}])";
// Friend is listed twice, with "Second entry" at the very end, so a lookup that took the last
// match would show up in the captions. Nine different stories have an entry.
constexpr const char* kEntries = R"([
    {"_metaStoryType": "Unlock_Kitchen", "_metaStoryImage": "album_unlock_kitchen", "_text": "Kitchen"},
    {"_metaStoryType": "General_Cat", "_metaStoryImage": "album_general_cat", "_text": "Cat"},
    {"_metaStoryType": "Friend", "_metaStoryImage": "album_friend", "_text": "Friend"},
    {"_metaStoryType": "HouseDreamAndPurchase", "_metaStoryImage": "album_house", "_text": "House"},
    {"_metaStoryType": "Street_Car", "_metaStoryImage": "album_street_car", "_text": "Car"},
    {"_metaStoryType": "Bathroom_Accident", "_metaStoryImage": "album_bathroom", "_text": "Flood"},
    {"_metaStoryType": "Kitchen_Flowers", "_metaStoryImage": "album_flowers", "_text": "Flowers"},
    {"_metaStoryType": "Bedroom_Bed", "_metaStoryImage": "album_bed", "_text": "Bed"},
    {"_metaStoryType": "Kitchen_Fridge", "_metaStoryImage": "album_fridge", "_text": "Fridge"},
    {"_metaStoryType": "Friend", "_metaStoryImage": "album_friend_again", "_text": "Second entry"}])";

// Reads the inner state of an open album; each helper except ShownPhoto needs a non-null album, so
// tests assert on Open first.
class AlbumScreenTest : public AlbumFixture {
protected:
    // Covers the entries of all pages, not just the page on show.
    static std::vector<std::string> Captions(AlbumScreen* album) {
        std::vector<std::string> captions;
        for (const AlbumSettings& entry : album->MetaAlbumSettings()) captions.push_back(entry.Text());
        return captions;
    }
    // Uses the cell's own switch, so the result does not depend on whether a parent is active.
    static std::vector<bool> ShownCells(AlbumScreen* album) {
        std::vector<bool> shown;
        for (const Ref<AlbumPicture>& cell : album->_pictures)
            shown.push_back(cell->gameObject()->activeSelf());
        return shown;
    }
    static std::vector<float> CellAlphas(AlbumScreen* album) {
        std::vector<float> alphas;
        for (const Ref<AlbumPicture>& cell : album->_pictures) alphas.push_back(cell->_group->alpha());
        return alphas;
    }
    // Returns -1 when no dot has the selected colour. A dot must match one of the two colours
    // exactly, so one left with a half-blended tint fails here, and so does a second selected dot.
    static int SelectedPoint(AlbumScreen* album) {
        int selected = -1;
        for (int i = 0; i < static_cast<int>(album->Points().size()); ++i) {
            if (album->Points()[i]->color() == album->_selectedColor) {
                EXPECT_EQ(selected, -1) << "two dots are selected";
                selected = i;
            } else {
                EXPECT_EQ(album->Points()[i]->color(), album->_unselectedColor);
            }
        }
        return selected;
    }
    // A photo under an inactive parent does not count as shown. Null means that no preview is on
    // screen.
    static MetaStoryPhoto* ShownPhoto() {
        for (MetaStoryPhoto* photo : engine::FindObjectsOfType<MetaStoryPhoto>())
            if (photo->gameObject()->activeInHierarchy()) return photo;
        return nullptr;
    }
};

// Nine captions at four cells to a page give pages of 4, 4 and 1, hence three pages and three
// dots.
TEST_F(AlbumScreenTest, CellsFollowTheStoriesFourToAPageAndPagingWrapsBothWays) {
    UseStories(kStories, kEntries);
    AlbumScreen* album = Open();
    ASSERT_NE(album, nullptr);
    // The story without an entry takes no cell; a story's first entry is its own.
    EXPECT_EQ(Captions(album), (std::vector<std::string>{"House", "Friend", "Flood", "Bed", "Fridge",
                                                         "Flowers", "Car", "Cat", "Kitchen"}));
    EXPECT_EQ(album->PageCount(), 3);
    ASSERT_EQ(album->Points().size(), 3u);
    EXPECT_EQ(album->PageIdx(), 0);
    EXPECT_EQ(SelectedPoint(album), 0);
    EXPECT_EQ(ShownCells(album), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(album->_pictures[1]->Settings()->Text(), "Friend");

    // swipeX also selects the route: 0 calls MoveRight, 2 passes a vertical swipe straight to
    // OnSwiped, and 1 or -1 is raised on the gesture handler, which also shows that the album
    // listens to it.
    struct Step {
        const char* what;
        float swipeX;  // 0: the right arrow
        int page;
    };
    // Each step starts from the page the previous one left, so their order matters: 0, 1, 2, back
    // to 0, then a right swipe wraps to 2, a left swipe wraps to 0, and the vertical swipe stays
    // there.
    const std::vector<Step> steps = {
        {"the arrow", 0, 1},     {"the arrow", 0, 2},     {"the arrow past the last page", 0, 0},
        {"a right swipe", 1, 2}, {"a left swipe", -1, 0}, {"a vertical swipe", 2, 0},
    };
    for (const Step& step : steps) {
        if (step.swipeX == 0) {
            album->MoveRight();
        } else if (step.swipeX == 2) {
            album->OnSwiped({0, 1});
        } else {
            album->_swipeGestureHandler->Swiped.Raise({step.swipeX, 0});
        }
        EXPECT_EQ(album->PageIdx(), step.page) << step.what;
        EXPECT_EQ(SelectedPoint(album), step.page) << step.what;
    }
    // Stepping left from page 0 wraps to page 2, which holds only the ninth caption, so the other
    // three cells must be switched off.
    album->MoveLeft();
    EXPECT_EQ(album->PageIdx(), 2);
    EXPECT_EQ(ShownCells(album), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(album->_pictures[0]->Settings()->Text(), "Kitchen");
}

TEST_F(AlbumScreenTest, TheFirstPageComesInAtOnceAndLaterPagesOneCellAfterTheOther) {
    UseStories(kStories, kEntries);
    AlbumScreen* album = Open();
    ASSERT_NE(album, nullptr);
    // Six frames land somewhere inside the fade. The exact alpha is not fixed, only that it is
    // above zero and equal in the four cells.
    Frames(6);
    std::vector<float> first = CellAlphas(album);
    EXPECT_GT(first[0], 0);
    for (float alpha : first) EXPECT_FLOAT_EQ(alpha, first[0]);

    Seconds(1);
    album->MoveRight();
    // No frame runs between MoveRight and this check, so the call itself must reset the alphas;
    // otherwise the new pictures would flash at full strength for a frame.
    for (float alpha : CellAlphas(album)) EXPECT_FLOAT_EQ(alpha, 0) << "a new page starts from nothing";
    // About 0.2 seconds in, the first two cells are fading with the first ahead, and the last two
    // have not begun. This pins the delay between cells from both sides.
    Seconds(0.2f);
    std::vector<float> staggered = CellAlphas(album);
    EXPECT_GT(staggered[0], staggered[1]);
    EXPECT_GT(staggered[1], 0);
    EXPECT_FLOAT_EQ(staggered[2], 0);
    EXPECT_FLOAT_EQ(staggered[3], 0);
    Seconds(1.2f);
    for (float alpha : CellAlphas(album)) EXPECT_NEAR(alpha, 1, 1e-4);
}

// Only Friend is completed. House has an entry too, but keeps its placeholder and an empty
// caption, so an entry alone does not reveal a picture.
TEST_F(AlbumScreenTest, ACompletedStoryOpensItsPhotoAndAPlaceholderDoesNothing) {
    UseStories(kStories, kEntries);
    Progress().CompleteMetaStory(MetaStoryType::Friend);
    AlbumScreen* album = Open();
    ASSERT_NE(album, nullptr);
    AlbumPicture* house = album->_pictures[0].get();
    AlbumPicture* friendCell = album->_pictures[1].get();
    EXPECT_TRUE(house->_defaultImage->gameObject()->activeSelf());
    EXPECT_FALSE(house->_image->gameObject()->activeSelf());
    EXPECT_EQ(house->_text->text(), "");
    EXPECT_FALSE(friendCell->_defaultImage->gameObject()->activeSelf());
    EXPECT_TRUE(friendCell->_image->gameObject()->activeSelf());
    EXPECT_EQ(friendCell->_image->sprite()->name, "album_friend");
    EXPECT_EQ(friendCell->_text->text(), "Friend");
    Seconds(1);

    // Tap fails the test if the object offers no tap point, so the missing preview cannot be put
    // down to a button that was out of reach.
    Tap(*house->_button->gameObject());
    Frames(2);
    EXPECT_EQ(ShownPhoto(), nullptr) << "the placeholder of an untold story opens nothing";

    Tap(*friendCell->_button->gameObject());
    Frames(2);
    MetaStoryPhoto* preview = ShownPhoto();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->transform()->parent(), album->transform()) << "shown over the album";
    EXPECT_EQ(preview->_photo->sprite()->name, "album_friend");
    EXPECT_EQ(preview->_text->text(), "Friend");
    Seconds(0.3f);
    EXPECT_NEAR(preview->_photoGroup->alpha(), 1, 1e-4);
    EXPECT_NEAR(preview->_shadow->color().a, 0.5f, 1e-4);
    EXPECT_EQ(preview->_photoGroup->transform()->localScale(), engine::Vector3::one());

    Tap(*preview->_button->gameObject());
    EXPECT_FALSE(preview->_button->enabled()) << "it closes once";
    Seconds(0.3f);
    EXPECT_EQ(ShownPhoto(), nullptr) << "the preview closes on its first tap";
    // The callback given to AlbumScreen::Show has not run: closing the preview must not close the
    // album beneath it.
    EXPECT_EQ(closed, 0);
}

TEST_F(AlbumScreenTest, AnAlbumWithoutEntriesHasNoPageToTurn) {
    UseStories(kStories, "[]");
    AlbumScreen* album = Open();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->PageCount(), 0);
    EXPECT_TRUE(album->Points().empty());
    EXPECT_EQ(ShownCells(album), (std::vector<bool>{false, false, false, false}));
    Seconds(1);
    // The arrow is tapped for real and the methods are then called directly. With zero pages there
    // is nothing to wrap to, so the index has to stay 0 whichever way is tried.
    Tap(*album->_rghtButton->gameObject());
    album->MoveRight();
    album->MoveLeft();
    album->OnSwiped({-1, 0});
    album->OnSwiped({1, 0});
    EXPECT_EQ(album->PageIdx(), 0);
    EXPECT_EQ(ShownCells(album), (std::vector<bool>{false, false, false, false}));
}

// The button starts at scale zero and disabled, is still disabled after 0.3 seconds, and is ready
// by about 1.3 seconds.
TEST_F(AlbumScreenTest, TheBackButtonTakesTapsOnceItHasPoppedAndClosesAfterTheHideAnimation) {
    AlbumScreen* album = Open();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->_backButton->transform()->localScale(), engine::Vector3::zero());
    EXPECT_FALSE(album->_backButton->enabled());
    Seconds(0.3f);
    EXPECT_FALSE(album->_backButton->enabled()) << "still popping";
    Seconds(1);
    EXPECT_TRUE(album->_backButton->enabled());
    EXPECT_EQ(album->_backButton->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(album->_canvasGroup->transform()->localScale(), engine::Vector3::one());
    Tap(*album->_backButton->gameObject());
    Seconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(UIScreenLayout::FindScreen<AlbumScreen>(), nullptr);
}

}  // namespace
