/*
 * Builds a small content tree in a temporary folder, mounts it, and checks how scene and prefab
 * JSON turn into live objects and how faults in it are reported. The components at the top list
 * their fields through Describe, and two of them add rules of their own: a required reference and
 * a placement check. Tests that change the files mount the tree again before they load or check
 * it. Async loads and unloads are followed by one engine tick, and the scene is looked at after
 * that tick.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Door : public Behaviour {
public:
    // The default differs from the 45 in the prefab file and the 120 in the scene override, so a
    // test can tell which of the three values won.
    float _openAngle = 90;
    // Left out of Describe because it is no file data: it records that Awake ran, which separates
    // a live door from a prefab template.
    bool awoke = false;
    void Awake() override { awoke = true; }
    static void Describe(json::Members<Door>& m) { m.Field("_openAngle", &Door::_openAngle); }
};

class Room : public Behaviour {
public:
    std::string _title;
    // Written in a file as a path of object names. For a component type the path leads to the
    // object and the reference takes the Door on it; for a GameObject it is the object itself.
    Ref<Door> _door;
    Ref<GameObject> _lamp;
    std::vector<Ref<GameObject>> _spots;
    Color _tint = Color::white();
    static void Describe(json::Members<Room>& m) {
        m.Field("_title", &Room::_title)
            .Field("_door", &Room::_door)
            .Field("_lamp", &Room::_lamp)
            .Field("_spots", &Room::_spots)
            .Field("_tint", &Room::_tint);
    }
};

// Cannot work without its door.
class Porch : public Behaviour {
public:
    Ref<Door> _door;
    Ref<GameObject> _mat;
    static void Describe(json::Members<Porch>& m) {
        m.Field("_door", &Porch::_door).Field("_mat", &Porch::_mat);
    }
    // Uses the field name given to Describe. _mat is not listed, so it may stay unset without a
    // report.
    static std::vector<std::string> RequiredReferences() { return {"_door"}; }
};

// Hangs on a door on its own object, and swings no further than a door can.
class Hinge : public Behaviour {
public:
    float _swing = 90;
    static void Describe(json::Members<Hinge>& m) { m.Field("_swing", &Hinge::_swing); }
    // Gets the built component, so it can look at its neighbours as well as its own fields. The
    // two checks are independent: a hinge with no door and a swing of 0 gives two errors, the door
    // first, and a test relies on that order.
    static void CheckPlacement(const Hinge& hinge, ContentCheckReport& report) {
        if (!hinge.gameObject()->GetComponent<Door>())
            report.Error("Door", "a hinge needs a door on its object");
        // The lower bound is excluded and the upper one included: 180 passes, 0 does not.
        if (hinge._swing <= 0 || hinge._swing > 180)
            report.Error("_swing", "must be above 0 and at most 180");
    }
};

// Registration lets a file name the component in "type". A name that was not registered, such as
// 'Sofa' below, is reported as an unknown component type.
HOUSEDAYS_COMPONENT(Door);
HOUSEDAYS_COMPONENT(Room);
HOUSEDAYS_COMPONENT(Porch);
HOUSEDAYS_COMPONENT(Hinge);

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders. Removing the folder first clears what an interrupted run with the same
        // id may have left.
        root = fs::temp_directory_path() / ("housedays-content-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "prefabs" / "Props");
        Write("project.json", R"({"tags": ["Floor"], "layers": {"8": "Object"}})");
        // The root's name, "Door", is what paths use once the prefab is placed, hence
        // "Kitchen/Door" in the scene below.
        Write("prefabs/Props/Door.json", R"({"root": {"name": "Door", "layer": "Object",
            "components": [{"type": "Door", "fields": {"_openAngle": 45}}],
            "children": [{"name": "Handle", "position": [0.4, 1, 0]}]}})");
        // One scene that uses most of the format: vectors as arrays and as x/y/z members,
        // references to a later root and to an inactive child, and a prefab instance with an
        // override.
        Write("scenes/House.json", R"({"objects": [
            {"name": "Kitchen", "tag": "Floor", "position": {"x": 1, "y": 0, "z": 2}, "rotation": [0, 90, 0],
             "components": [{"type": "Room", "fields": {"_title": "Kitchen", "_door": "Kitchen/Door",
                 "_lamp": "Lamp", "_spots": ["Kitchen/Spot", "Lamp"], "_tint": {"r": 1, "g": 0.5, "b": 0, "a": 1}}}],
             "children": [
                {"prefab": "Props/Door", "position": [0, 0, 3],
                 "overrides": [{"type": "Door", "fields": {"_openAngle": 120}}]},
                {"name": "Spot", "active": false}]},
            {"name": "Lamp", "scale": [2, 2, 2]}]})");
        // An empty scene built in code, so a Door that a test finds later must come from a content
        // file or from a copy of a prefab.
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        ASSERT_TRUE(ContentLibrary::Mount(root));
    }
    void TearDown() override { fs::remove_all(root); }
    // Replaces the file if it exists. The stream is a temporary, closed at the end of its
    // statement, so the text is on disk before the next Mount.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }

    fs::path root;
    // A fixture member, so it is constructed before SetUp loads a scene and outlives TearDown.
    Engine engine;
};

TEST_F(ContentTest, ASceneFileLoadsIntoTheObjectsItDescribes) {
    SceneManager::LoadSceneAsync("House");
    engine.Tick(0.016f);
    Scene house = SceneManager::GetSceneByName("House");
    ASSERT_TRUE(house.IsValid());
    auto roots = house.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    GameObject* kitchen = roots[0];
    EXPECT_EQ(kitchen->name(), "Kitchen");
    EXPECT_EQ(kitchen->tag(), "Floor");
    EXPECT_TRUE(Approximately(kitchen->transform()->position(), {1, 0, 2}));
    // A turn of 90 degrees about y takes forward (0, 0, 1) to right (1, 0, 0), which shows that
    // the rotation is read as Euler angles in degrees.
    EXPECT_TRUE(Approximately(kitchen->transform()->forward(), Vector3::right()));

    auto* room = kitchen->GetComponent<Room>();
    ASSERT_NE(room, nullptr);
    GameObject* door = kitchen->transform()->Find("Door")->gameObject();
    EXPECT_EQ(door->layer(), LayerMask::NameToLayer("Object"));
    EXPECT_EQ(room->_title, "Kitchen");
    // The path crosses into a prefab instance, so references have to be resolved once the
    // instance's objects exist.
    EXPECT_EQ(room->_door.get(), door->GetComponent<Door>());
    EXPECT_EQ(room->_lamp.get(), roots[1]);
    ASSERT_EQ(room->_spots.size(), 2u);
    EXPECT_EQ(room->_spots[0].get(), kitchen->transform()->Find("Spot")->gameObject());
    EXPECT_FALSE(room->_spots[0]->activeSelf());
    EXPECT_FLOAT_EQ(room->_tint.g, 0.5f);
    // The prefab says 45 and the override 120, so overrides are applied after the prefab's own
    // fields.
    EXPECT_FLOAT_EQ(door->GetComponent<Door>()->_openAngle, 120.0f);
    EXPECT_TRUE(door->GetComponent<Door>()->awoke);
    EXPECT_NE(door->transform()->Find("Handle"), nullptr);
    EXPECT_TRUE(Approximately(roots[1]->transform()->localScale(), {2, 2, 2}));
}

TEST_F(ContentTest, APrefabLoadsAsASleepingTemplate) {
    auto* door = Resources::Load<Door>("Props/Door");
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->_openAngle, 45.0f);
    EXPECT_FALSE(door->awoke);
    // The template must stay out of searches, or game code could pick it up as if it were a placed
    // door.
    EXPECT_EQ(FindObjectOfType<Door>(), nullptr);
    // Awake has run on the copy by the time Instantiate returns; no tick is needed.
    auto* copy = Instantiate(*door, nullptr);
    EXPECT_TRUE(copy->awoke);
}

TEST_F(ContentTest, BrokenFilesLoadNothingAndSayWhere) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text holds one fault, and the expected part of the message gives the object, the key
    // and the reason. The last text is cut off in mid-array, so no object can be named and just
    // the file path is expected.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Sofa"}]}]})",
         "A: components: unknown component type 'Sofa'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"_width": 1}}]}]})",
         "A: _width: unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "fields": {"_lamp": "Nowhere"}}]}]})",
         "A: _lamp: no object at 'Nowhere'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Room", "fields": {"_door": "A"}}]}]})",
         "A: _door: 'A' is not of the field's type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"_openAngle": "wide"}}]}]})",
         "A: _openAngle: expected a number"},
        {R"({"objects": [{"name": "A", "tag": "Ceiling"}]})", "A: tag: no tag named 'Ceiling'"},
        {R"({"objects": [{"name": "A", "layer": "Sky"}]})", "A: layer: no layer named 'Sky'"},
        {R"({"objects": [{"prefab": "../scenes/House"}]})", "prefab: no prefab named"},
        {R"({"objects": [{"name": "A", "colour": "red"}]})", "A: colour: unknown key"},
        {R"({"objects": [)", "scenes/Broken.json"},
    };
    for (const Case& c : cases) {
        Write("scenes/Broken.json", c.text);
        ASSERT_TRUE(ContentLibrary::Mount(root));
        LogCapture log;
        SceneManager::LoadSceneAsync("Broken");
        engine.Tick(0.016f);
        EXPECT_TRUE(log.Contains(c.expected)) << c.text;
        // A fault must not leave a half-built scene: even object A, which is fine in itself, may
        // not remain.
        EXPECT_TRUE(SceneManager::GetSceneByName("Broken").GetRootGameObjects().empty()) << c.text;
        EXPECT_EQ(FindObjectOfType<Door>(), nullptr) << c.text;
        // Unloaded and ticked so that the next case, which uses the same scene name, does not find
        // this one.
        SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Broken"));
        engine.Tick(0.016f);
    }
}

TEST_F(ContentTest, InterfaceObjectsAndEngineComponentsComeFromFiles) {
    // An object with a "rect" gets a RectTransform. In "Canvas/Coin:Image" the path starts at the
    // prefab's root, and the part after the colon picks the component on that object.
    Write("prefabs/Hud.json", R"({"root": {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]},
        "components": [{"type": "Canvas", "fields": {"_sortingOrder": 5}}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "Coin", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                               "sizeDelta": [64, 64], "anchoredPosition": [-10, -20]},
                      "components": [{"type": "Image", "fields": {"_sprite": "coin", "_fillAmount": 0.5,
                                                                   "_color": [1, 0.8, 0, 1]}},
                                     {"type": "Button", "fields": {"_targetGraphic": "Canvas/Coin:Image"}}],
                      "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                              "sizeDelta": [0, 0]}}]}]}})");
    ASSERT_TRUE(ContentLibrary::Mount(root));
    GameObject* canvas = Resources::Load("Hud");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder(), 5);
    auto* coin = dynamic_cast<RectTransform*>(canvas->transform()->Find("Coin"));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->anchoredPosition(), Vector2(-10, -20));
    EXPECT_EQ(coin->sizeDelta(), Vector2(64, 64));
    // Placed nowhere in the file, the label sits on its anchor: over the corner-pivoted coin, not
    // around the coin's pivot.
    auto* label = dynamic_cast<RectTransform*>(coin->Find("Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchoredPosition(), Vector2(0, 0));
    // The coin is 64 wide and high with its pivot at the top right corner, so in its own space it
    // runs from -64 to 0 on both axes. Its middle, where the label sits, is at -32.
    EXPECT_EQ(label->localPosition(), Vector3(-32, -32, 0));
    auto* image = coin->gameObject()->GetComponent<Image>();
    EXPECT_EQ(image->spriteName(), "coin");
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(coin->gameObject()->GetComponent<Button>()->targetGraphic(), image);
}

TEST_F(ContentTest, ALayerNumberPastTheIntRangeIsRefusedNotWrappedOntoARealLayer) {
    // 4294967304 is 2^32 + 8. Cut to 32 bits it would become 8, the layer SetUp named "Object",
    // and rename it.
    Write("project.json", R"({"layers": {"4294967304": "Wrapped"}})");
    LogCapture log;
    EXPECT_FALSE(ContentLibrary::Mount(root));
    // A refused mount leaves the names of the earlier one in place.
    EXPECT_EQ(LayerMask::LayerToName(8), "Object");
    EXPECT_EQ(log.Count(LogLevel::Error, "4294967304"), 1);
}

TEST_F(ContentTest, APrefabThatHoldsItselfIsAnError) {
    Write("prefabs/Loop.json", R"({"root": {"name": "Loop", "children": [{"prefab": "Loop"}]}})");
    // Mounting succeeds; the loop is found when the prefab is loaded, where following it would
    // never end.
    ASSERT_TRUE(ContentLibrary::Mount(root));
    LogCapture log;
    EXPECT_EQ(Resources::Load("Loop"), nullptr);
    EXPECT_TRUE(log.Contains("holds an instance of itself"));
}

TEST_F(ContentTest, TheCheckPassesOnGoodContentAndNamesEveryProblem) {
    EXPECT_TRUE(ContentCheck::Run({"House"}).empty());
    Write("prefabs/Bad.json",
          R"({"root": {"name": "Bad", "components": [{"type": "Door", "fields": {"_openAngle": true}}]}})");
    ASSERT_TRUE(ContentLibrary::Mount(root));
    // Bad.json is found without being named, since the check covers the prefabs on its own. The
    // names passed are scenes that must exist, so Level_99 is reported under the path its file
    // would have.
    auto errors = ContentCheck::Run({"House", "Level_99"});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "prefabs/Bad.json: Bad: _openAngle: expected a number, found true");
    EXPECT_EQ(errors[1].file, "scenes/Level_99.json");
}

TEST_F(ContentTest, ARequiredReferenceLeftUnsetIsReportedButTheSceneStillLoads) {
    struct Case {
        const char* fields;
        bool reported;
    };
    // The reference is set, left out while the optional one is filled, and set to null. Null
    // counts as unset, just like a missing key.
    const Case cases[] = {
        {R"({"_door": "Porch/Door"})", false},
        {R"({"_mat": "Porch"})", true},
        {R"({"_door": null})", true},
    };
    for (const Case& c : cases) {
        Write("scenes/Porch.json", std::string(R"({"objects": [{"name": "Porch", "components": [
            {"type": "Porch", "fields": )") +
                                       c.fields + R"(}], "children": [
            {"name": "Door", "components": [{"type": "Door"}]}]}]})");
        ASSERT_TRUE(ContentLibrary::Mount(root));
        auto errors = ContentCheck::Run();
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u) << c.fields;
        if (c.reported) {
            EXPECT_EQ(errors[0].ToString(),
                      "scenes/Porch.json: Porch: Porch._door: a required reference is not set");
        }

        // A true result can come with errors: a gap is listed, yet the scene is built. Callers
        // must go by the return value, not by whether the list is empty.
        std::vector<ContentError> loadErrors;
        EXPECT_TRUE(ContentLibrary::LoadScene("Porch", loadErrors)) << "a gap alone does not stop the load";
        EXPECT_EQ(loadErrors.size(), c.reported ? 1u : 0u);
        EXPECT_NE(FindObjectOfType<Porch>(), nullptr);
        SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("Porch"));
        engine.Tick(0.016f);
    }
}

TEST_F(ContentTest, PlacementRulesAreCheckedOnEveryPlacedComponentOfScenesAndPrefabs) {
    struct Case {
        const char* hallway;
        std::vector<std::string> reported;
    };
    // The expected texts hold the path of the placed object and the label that CheckPlacement
    // passed to Error, so "Hinge.Door" names a missing neighbour and not a field.
    const Case cases[] = {
        {R"({"name": "Front", "components": [{"type": "Door"}, {"type": "Hinge", "fields": {"_swing": 100}}]})",
         {}},
        {R"({"name": "Front", "components": [{"type": "Hinge"}]})",
         {"scenes/Hallway.json: Hall/Front: Hinge.Door: a hinge needs a door on its object"}},
        {R"({"name": "Front", "components": [{"type": "Door"}, {"type": "Hinge", "fields": {"_swing": 270}}]})",
         {"scenes/Hallway.json: Hall/Front: Hinge._swing: must be above 0 and at most 180"}},
        // A prefab instance is checked as placed, overrides included.
        {R"({"prefab": "Props/Swing"})", {}},
        {R"({"prefab": "Props/Swing", "overrides": [{"type": "Hinge", "fields": {"_swing": 200}}]})",
         {"scenes/Hallway.json: Hall/Swing: Hinge._swing: must be above 0 and at most 180"}},
    };
    // Valid as it stands, with a swing of 90, so the error in the last case can come just from the
    // override to 200.
    Write("prefabs/Props/Swing.json", R"({"root": {"name": "Swing",
        "components": [{"type": "Door"}, {"type": "Hinge", "fields": {"_swing": 90}}]}})");
    for (const Case& c : cases) {
        // The closing text ends, in order, the children list, Hall, the objects list and the file.
        Write("scenes/Hallway.json",
              std::string(R"({"objects": [{"name": "Hall", "children": [)") + c.hallway + "]}]}");
        ASSERT_TRUE(ContentLibrary::Mount(root));
        std::vector<std::string> reported;
        for (const ContentError& error : ContentCheck::Run()) reported.push_back(error.ToString());
        EXPECT_EQ(reported, c.reported) << c.hallway;
    }
    // The last case left a hinge at 200 in this scene, which would add a third error to the two
    // expected below.
    fs::remove(root / "scenes" / "Hallway.json");

    // No scene places this prefab, so its errors show that prefab files are checked by themselves,
    // down to their children.
    Write("prefabs/Props/Gate.json", R"({"root": {"name": "Gate", "children": [
        {"name": "Post", "components": [{"type": "Hinge", "fields": {"_swing": 0}}]}]}})");
    ASSERT_TRUE(ContentLibrary::Mount(root));
    auto errors = ContentCheck::Run();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].file, "prefabs/Props/Gate.json");
    EXPECT_EQ(errors[0].objectPath, "Gate/Post");
    EXPECT_EQ(errors[0].field, "Hinge.Door");
    EXPECT_EQ(errors[1].field, "Hinge._swing");
    EXPECT_FALSE(errors[1].warning);
}

TEST_F(ContentTest, LoadingASceneFileThatCannotBeBuiltHandsBackItsErrors) {
    Write("scenes/Broken.json", R"({"objects": [{"name": "A", "tag": "Ceiling"}]})");
    ASSERT_TRUE(ContentLibrary::Mount(root));
    LogCapture log;
    std::vector<ContentError> errors;
    EXPECT_FALSE(ContentLibrary::LoadScene("Broken", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "scenes/Broken.json: A: tag: no tag named 'Ceiling'");
    // Errors handed back through the list are not logged as well, or a caller that logs them would
    // report each one twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the caller reports them";
    EXPECT_FALSE(ContentLibrary::LoadScene("Nowhere", errors));
}

}  // namespace
