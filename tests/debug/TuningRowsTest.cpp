// The tuning menu's rows as a tester uses them: each shows its live value after a scene load and
// takes a typed number back.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "characters/GameplayCamera.h"
#include "characters/Joystick.h"
#include "characters/PlayerCharacter.h"
#include "debug/CameraMode.h"
#include "debug/CameraSize.h"
#include "debug/CharacterDragSpeed.h"
#include "debug/CharacterRotationSpeed.h"
#include "debug/CharacterSpeed.h"
#include "debug/CharacterSpeedWithPropsWithTag.h"
#include "debug/DebugMenu.h"
#include "debug/DebugNumberText.h"
#include "debug/JoystickDebugSettings.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/InteriorPortableObject.h"
#include "level/PropsPortableObject.h"
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Camera.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::Frames;

namespace {

// Each test starts with an empty "Main" scene and its own data folder; "Level" is only registered,
// not loaded. A test sets withCamera, withHero and props and makes its rows first, then calls
// LoadLevel, because BuildLevel reads those fields at the moment of the load.
class TuningRowsTest : public ::testing::Test {
public:
    // The settings are copied in the initialiser list, before the body touches any shared state,
    // so the destructor has an untouched copy to put back. folder and engine are declared earlier
    // and therefore already exist when the body uses them.
    TuningRowsTest() : _savedSettings(GameSettings::Instance()) {
        DataFolder::Set(folder.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        // The builder holds this and runs at every load of "Level", so it picks up field changes
        // made between loads. It must not run once the fixture is gone; the next fixture registers
        // its own in its place.
        SceneManager::RegisterBuilder("Level", [this](Scene) { BuildLevel(); });
    }
    // The drag speed and the two joystick values are class-wide and outlive a test. Other tests
    // expect to find them at 3, 0.5 and 1, so a new test that writes another static has to restore
    // it here too. The store is closed in the body, while the temporary folder still exists, since
    // members are destroyed only afterwards.
    ~TuningRowsTest() override {
        InteriorPortableObject::DefaultLimitedVelocity = 3;
        Joystick::LoadingTime = 0.5f;
        Joystick::MaxIgnoreDelta = 1;
        GameSettings::Instance() = _savedSettings;
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        KeyValueStore::CloseCurrent();
    }

    // A row as the panel scene holds it, woken once its field is set; `tag` is its object's tag.
    template <class Row>
    Row* MakeRow(const std::string& tag = "Untagged") {
        GameObject* object = GameObject::Create("Row");
        object->SetActive(false);
        object->SetTag(tag);
        auto* row = object->AddComponent<Row>();
        row->_inputField = GameObject::Create("Field", object->transform())->AddComponent<InputField>();
        object->SetActive(true);
        return row;
    }

    // What the level holds; each part is optional.
    bool withCamera = true;
    bool withHero = true;
    // One prop per entry, as tag and velocity limit, built in list order. Tags may repeat; the
    // tests use that to tell the first match from the rest.
    std::vector<std::pair<std::string, float>> props;

    void BuildLevel() {
        if (withCamera) {
            GameObject* object = GameObject::Create("GameplayCamera");
            object->SetActive(false);
            object->transform()->SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
            auto* camera = object->AddComponent<Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(7);
            // The camera is handed over while the object is still inactive, so GameplayCamera has
            // it by the time it wakes.
            object->AddComponent<GameplayCamera>()->_camera = camera;
            object->SetActive(true);
        }
        if (withHero) GameObject::Create("Hero")->AddComponent<PlayerCharacter>();
        for (const auto& [tag, limit] : props) {
            GameObject* object = GameObject::Create(tag);
            object->SetActive(false);
            object->SetTag(tag);
            object->AddComponent<BoxCollider>();
            object->AddComponent<Rigidbody>();
            object->AddComponent<PropsPortableObject>()->SetLimitedVelocity(limit);
            object->SetActive(true);
        }
    }

    // One level at a time, as the game has them.
    void LoadLevel() {
        // Before the first call _level is a default Scene and not loaded, so there is nothing to
        // unload. The frames after the unload let it finish before the new level is built;
        // otherwise a search by type could meet objects of the old one.
        if (_level.isLoaded()) SceneManager::UnloadSceneAsync(_level);
        Frames(engine);
        _level = SceneManager::LoadScene("Level");
        Frames(engine);
    }

    // Plays a whole edit: focus, new text, focus lost. Tests that only want to plant a text in a
    // field, such as "old", call SetText alone.
    static void Type(InputField* field, const std::string& text) {
        field->ActivateInputField();
        field->SetText(text);
        field->DeactivateInputField();
    }

    // Declared before engine and so destroyed after it: the folder is there for as long as the
    // engine lives.
    testing_support::TempFolder folder;
    Engine engine;

private:
    GameSettings _savedSettings;
    Scene _level;
};

// A machine whose language writes one and a half as "1,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Makes it the process's language while it lives.
class CommaLocale {
public:
    // The new locale owns the facet and deletes it with the last locale that uses it, so the bare
    // new needs no delete. std::locale::global returns the locale it replaces, which is what the
    // destructor puts back.
    CommaLocale() : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {}
    ~CommaLocale() { std::locale::global(_previous); }

private:
    std::locale _previous;
};

// value is a function and not a stored pointer because LoadLevel replaces the camera, the hero and
// the props; looking the object up on each call reads the current level's one.
struct RowCase {
    const char* what;
    std::function<InputField*(TuningRowsTest&)> make;
    std::function<float()> value;
    const char* shown;
};

TEST_F(TuningRowsTest, EachRowShowsItsValueAfterALoadAndTakesOnlyNumbersBack) {
    std::vector<RowCase> cases{
        {"camera size", [](TuningRowsTest& t) { return t.MakeRow<CameraSize>()->_inputField.get(); },
         [] { return GameplayCamera::Instance()->OrthographicSize(); }, "7"},
        {"hero speed", [](TuningRowsTest& t) { return t.MakeRow<CharacterSpeed>()->_inputField.get(); },
         [] { return FindObjectOfType<PlayerCharacter>()->DefaultVelocity(); }, "5"},
        {"hero turning",
         [](TuningRowsTest& t) { return t.MakeRow<CharacterRotationSpeed>()->_inputField.get(); },
         [] { return FindObjectOfType<PlayerCharacter>()->RotationVelocity(); }, "5"},
        {"drag speed", [](TuningRowsTest& t) { return t.MakeRow<CharacterDragSpeed>()->_inputField.get(); },
         [] { return InteriorPortableObject::DefaultLimitedVelocity; }, "3"},
        {"tagged props",
         [](TuningRowsTest& t) {
             // The row's own tag selects the props. The expected 2.25 belongs to the first "Book"
             // in the list, not to the "Plate" with 4 or the later "Book" with 1.
             return t.MakeRow<CharacterSpeedWithPropsWithTag>("Book")->_inputField.get();
         },
         [] { return FindObjectOfType<PropsPortableObject>()->LimitedVelocity(); }, "2.25"},
    };
    // Set before any row exists, so every number in this test is written and read under the comma
    // language. The expected "2.25" and the typed "1.5" must keep their point all the same.
    CommaLocale language;
    props = {{"Book", 2.25f}, {"Plate", 4}, {"Book", 1}};
    std::vector<InputField*> fields;
    // The rows wake while there is no level yet, so what they show below has to come from the load
    // that follows.
    for (const RowCase& c : cases) fields.push_back(c.make(*this));
    LoadLevel();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        InputField* field = fields[i];
        EXPECT_EQ(field->text(), cases[i].shown) << "shown after the load";
        float before = cases[i].value();
        // Each text catches a different slip: "1,5" is a number in the language set above, "7x"
        // only begins with one, and "nan" is accepted by common float parsers. A stored NaN would
        // fail the comparison, as it equals nothing, itself included.
        for (const char* notANumber : {"fast", "", "1,5", "7x", "nan"}) {
            Type(field, notANumber);
            EXPECT_EQ(cases[i].value(), before) << "'" << notANumber << "' leaves the value";
        }
        Type(field, "7");
        EXPECT_EQ(cases[i].value(), 7);
        Type(field, " 1.5 ");
        EXPECT_EQ(cases[i].value(), 1.5f) << "the point is the decimal separator on every machine";
        // Without this the drag speed field would still read "1.5" from the edit above and would
        // match even if the load had refreshed nothing.
        field->SetText("typed but not refreshed");
        LoadLevel();
        // The new level's own value; the drag speed, class-wide, keeps 1.5.
        EXPECT_EQ(field->text(), debug_text::NumberText(cases[i].value())) << "a later load shows the value";
    }
}

TEST_F(TuningRowsTest, TaggedPropsAreAllWrittenAndWithoutOneTheRowShowsInfinityAndWritesNothing) {
    props = {{"Book", 2}, {"Plate", 4}, {"Book", 1}};
    auto* books = MakeRow<CharacterSpeedWithPropsWithTag>("Book");
    auto* cups = MakeRow<CharacterSpeedWithPropsWithTag>("Cup");
    LoadLevel();
    EXPECT_EQ(cups->_inputField->text(), "inf");
    Type(cups->_inputField.get(), "9");
    Type(books->_inputField.get(), "6");
    std::vector<std::pair<std::string, float>> limits;
    // The comparison below also depends on the order of this search: it expects the props as they
    // were created, Book, Plate, Book.
    for (auto* prop : FindObjectsOfType<PropsPortableObject>())
        limits.emplace_back(prop->gameObject()->tag(), prop->LimitedVelocity());
    // Both books take the 6, though the row can show only one value, and the plate keeps its 4
    // because its tag differs.
    EXPECT_EQ(limits, (std::vector<std::pair<std::string, float>>{{"Book", 6}, {"Plate", 4}, {"Book", 6}}));
}

TEST_F(TuningRowsTest, WithoutTheirObjectRowsLeaveTheFieldAndTheDragSpeedHoldsForLaterLevels) {
    withCamera = false;
    withHero = false;
    auto* size = MakeRow<CameraSize>();
    auto* speed = MakeRow<CharacterSpeed>();
    auto* drag = MakeRow<CharacterDragSpeed>();
    // A marker text: a row that wrote anything to its field without finding its object would
    // overwrite it.
    size->_inputField->SetText("old");
    speed->_inputField->SetText("old");
    LoadLevel();
    EXPECT_EQ(size->_inputField->text(), "old");
    EXPECT_EQ(speed->_inputField->text(), "old");
    Type(size->_inputField.get(), "3");  // nothing to write to, nothing breaks
    Type(drag->_inputField.get(), "8");
    // The camera size lives in an object that each level builds anew, but the drag speed is a
    // static, so the 8 typed above has to survive this second load.
    LoadLevel();
    EXPECT_EQ(InteriorPortableObject::DefaultLimitedVelocity, 8);
    EXPECT_EQ(drag->_inputField->text(), "8");
}

TEST_F(TuningRowsTest, CameraModePressedTwiceFollowsAgain) {
    GameObject* object = GameObject::Create("CameraMode");
    object->SetActive(false);
    auto* mode = object->AddComponent<CameraMode>();
    mode->_switchButton = object->AddComponent<Button>();
    object->SetActive(true);
    mode->_switchButton->onClick.Raise();  // no camera yet: nothing
    LoadLevel();
    // Fetched only after the load, because the camera is built with the level; the pointer is good
    // until the next LoadLevel.
    GameplayCamera* camera = GameplayCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->FixedCamera());
    mode->_switchButton->onClick.Raise();
    EXPECT_TRUE(camera->FixedCamera());
    mode->_switchButton->onClick.Raise();
    EXPECT_FALSE(camera->FixedCamera());
}

TEST_F(TuningRowsTest, JoystickSettingsShowTheStickValuesAndTakeNumbers) {
    GameObject* object = GameObject::Create("Joystick");
    object->SetActive(false);
    auto* settings = object->AddComponent<JoystickDebugSettings>();
    settings->_inputFieldLoadingTime = GameObject::Create("Loading")->AddComponent<InputField>();
    settings->_inputFieldMaxIgnoreDelta = GameObject::Create("Delta")->AddComponent<InputField>();
    object->SetActive(true);
    // No level is loaded here: the stick values are statics, so the fields are already filled when
    // the object wakes. The texts are the starting values that the fixture's destructor restores.
    EXPECT_EQ(settings->_inputFieldLoadingTime->text(), "0.5");
    EXPECT_EQ(settings->_inputFieldMaxIgnoreDelta->text(), "1");
    Type(settings->_inputFieldMaxIgnoreDelta.get(), "12.5");
    Type(settings->_inputFieldLoadingTime.get(), "soon");
    EXPECT_EQ(Joystick::MaxIgnoreDelta, 12.5f);
    EXPECT_EQ(Joystick::LoadingTime, 0.5f);
    Type(settings->_inputFieldLoadingTime.get(), "2");
    EXPECT_EQ(JoystickDebugSettings::LoadingTime(), 2);
}

TEST_F(TuningRowsTest, TheMenuStartsHiddenShowsOnRequestAndItsCloseButtonHidesIt) {
    GameObject* object = GameObject::Create<RectTransform>("DebugMenu");
    object->SetActive(false);
    auto* menu = object->AddComponent<DebugMenu>();
    menu->_canvas = object->AddComponent<Canvas>();
    menu->_closeButton = GameObject::Create("Close", object->transform())->AddComponent<Button>();
    object->SetActive(true);
    // The object is active but its canvas is not enabled: the menu hides through the canvas.
    // menu->SetActive below is the menu's own method, not the one of its GameObject.
    EXPECT_FALSE(menu->_canvas->enabled());
    menu->SetActive(true);
    EXPECT_TRUE(menu->IsActive());
    menu->_closeButton->onClick.Raise();
    EXPECT_FALSE(menu->IsActive());
}

}  // namespace
