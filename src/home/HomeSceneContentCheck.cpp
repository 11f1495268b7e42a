/*
 * Builds the home scene from its content and compares it with the settings, gathering every
 * mismatch it meets instead of stopping at the first. CheckHomeScene passes one list of root
 * objects and one error list through all the checks, then destroys the roots. The part and room
 * checks each run in two passes: the scene against the settings, filling a map on the way, then
 * the settings against that map to find what the scene lacks. The scenario runner's placement is
 * looked at only after its count has proved right.
 */
#include "home/HomeSceneContentCheck.h"

#include <cmath>
#include <map>
#include <string>

#include "home/HomeHandler.h"
#include "home/HomeLevelObjects.h"
#include "home/HousePart.h"
#include "home/HouseRoom.h"
#include "home/ScenariosManager.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"
#include "platform/json/EnumNames.h"
#include "platform/physics/BoxCollider.h"

namespace {

// The scene is built by this name, while errors point at the file below, so the two must keep
// meaning the same scene.
constexpr const char* kHomeScene = "HomeScreen";
constexpr const char* kHomeFile = "scenes/HomeScreen.json";
// Placement read back from degrees and products of scales is not exact.
constexpr float kTolerance = 1e-4f;

std::string PathOf(const engine::Component& component) {
    return engine::PathOf(*component.gameObject());
}

// Where a component's siblings of the same kind live; empty for one on a root.
std::string ParentPathOf(const engine::Component& component) {
    const engine::Transform* parent = component.transform()->parent();
    return parent ? engine::PathOf(*parent->gameObject()) : std::string();
}

// Matches parts and paid products both ways. A part's id is the key, so each variant is expected
// to have one part in the whole scene, not one per room.
void CheckParts(const GameSettings& settings, const std::vector<engine::GameObject*>& roots,
                std::vector<engine::ContentError>& errors) {
    std::map<std::string, const HousePart*> partsById;
    for (const HousePart* part : engine::ComponentsUnder<HousePart>(roots)) {
        const std::string& id = part->_id;
        if (!settings.GetPaidProductDescriptor(id)) {
            errors.push_back(
                {kHomeFile, PathOf(*part), "HousePart._id",
                 "names the variant '" + id + "', which the settings' paid products do not have"});
            // An unknown id stays out of the map, so the second pass only meets ids that the
            // settings have.
            continue;
        }
        // emplace keeps the entry that is already there. Three parts of one variant therefore give
        // two errors, and both name the first part.
        auto [first, added] = partsById.emplace(id, part);
        if (!added) {
            errors.push_back(
                {kHomeFile, PathOf(*part), "HousePart._id",
                 "a second part of the variant '" + id + "'; its first part is " + PathOf(*first->second)});
        }
    }
    // A variant without a part could be bought and would never show; reported on a part of its set
    // when the set has one.
    for (const PaidProductDescriptor& product : settings.PaidProductSettings()) {
        if (partsById.count(product.Id())) continue;
        std::string at;
        // Finds a place to report the missing variant. If a set has variants a and b and the scene
        // has only a part for a, the error for b carries the path of the parent of a's part. The
        // path stays empty when no part of the set was found.
        for (const auto& [id, part] : partsById) {
            const PaidProductDescriptor* other = settings.GetPaidProductDescriptor(id);
            if (other && other->SetType() == product.SetType()) {
                at = ParentPathOf(*part);
                break;
            }
        }
        errors.push_back({kHomeFile, at, "HousePart._id",
                          "no part shows the variant '" + product.Id() + "' of the set " +
                              engine::json::EnumNameOrNumber(product.SetType())});
    }
}

// Matches scene rooms and room settings both ways, by room type.
void CheckRooms(const GameSettings& settings, const std::vector<engine::GameObject*>& roots,
                std::vector<engine::ContentError>& errors) {
    std::map<::RoomType, const HouseRoom*> roomsByType;
    for (const HouseRoom* room : engine::ComponentsUnder<HouseRoom>(roots)) {
        bool inSettings = false;
        for (const HouseRoomSettings& entry : settings.HouseRoomSettings())
            inSettings = inSettings || entry.RoomType() == room->_roomType;
        // Unlike a part with an unknown id, such a room is not skipped: it still goes through the
        // collider and duplicate tests, so one room can give several errors.
        if (!inSettings) {
            errors.push_back({kHomeFile, PathOf(*room), "HouseRoom._roomType",
                              "the room type " + engine::json::EnumNameOrNumber(room->_roomType) +
                                  " has no room in the settings"});
        }
        if (!room->GetComponent<engine::BoxCollider>()) {
            errors.push_back({kHomeFile, PathOf(*room), "BoxCollider",
                              "a room needs a box trigger over its floor to know where it is"});
        }
        // The first room of a type stays in the map, and each later one is reported against it.
        auto [first, added] = roomsByType.emplace(room->_roomType, room);
        if (!added) {
            errors.push_back({kHomeFile, PathOf(*room), "HouseRoom._roomType",
                              "a second room of the type " + engine::json::EnumNameOrNumber(room->_roomType) +
                                  "; its first room is " + PathOf(*first->second)});
        }
    }
    // General holds what belongs to no one room (the cat); it has no floor of its own. A missing room
    // is reported where the others are.
    std::string at = roomsByType.empty() ? std::string() : ParentPathOf(*roomsByType.begin()->second);
    for (const HouseRoomSettings& entry : settings.HouseRoomSettings()) {
        // A room that failed a test above still counts as present here, so it is not reported as
        // missing too.
        if (entry.RoomType() == ::RoomType::General || roomsByType.count(entry.RoomType())) continue;
        errors.push_back({kHomeFile, at, "HouseRoom._roomType",
                          "the settings' room " + engine::json::EnumNameOrNumber(entry.RoomType()) +
                              " has no room in the home scene"});
    }
}

// The scene-wide single instances: with none the home cannot work, and a second would be inert or
// fight the first.
template <class T>
T* CheckSingle(const std::vector<engine::GameObject*>& roots, const std::string& typeName,
               std::vector<engine::ContentError>& errors) {
    // Returns the instance only when there is exactly one. None and several both give null, so a
    // caller can use the result to decide whether a further check makes sense.
    std::vector<T*> found = engine::ComponentsUnder<T>(roots);
    if (found.size() == 1) return found.front();
    // With several instances the error points at the second one found; with none there is no
    // object to name and the path is empty.
    errors.push_back(
        {kHomeFile, found.empty() ? std::string() : PathOf(*found[1]), typeName,
         "the home scene needs exactly one " + typeName + ", and has " + std::to_string(found.size())});
    return nullptr;
}

// The placement is judged in world terms, so an offset, turn or scale on a parent of the runner
// counts as much as one on the runner itself.
void CheckScenariosManager(const ScenariosManager& runner, std::vector<engine::ContentError>& errors) {
    const engine::Transform* placement = runner.transform();
    engine::Vector3 scale = placement->lossyScale();
    // The length of the offset is compared, so small errors on several axes add up.
    bool atOrigin = placement->position().magnitude() <= kTolerance;
    // One angle to the identity covers a turn about any axis, with a wider limit than the other
    // two tests.
    bool unrotated =
        engine::Quaternion::Angle(placement->rotation(), engine::Quaternion::identity()) <= 0.01f;
    // Each axis is tested alone: 1.00005 passes, being 0.00005 off, while 1.001 fails. A mirrored
    // axis at -1 is 2 off and fails as well.
    bool unitScale = std::abs(scale.x - 1) <= kTolerance && std::abs(scale.y - 1) <= kTolerance &&
                     std::abs(scale.z - 1) <= kTolerance;
    if (!atOrigin || !unrotated || !unitScale) {
        errors.push_back({kHomeFile, PathOf(runner), "ScenariosManager",
                          "the scenario runner must sit at the origin, unrotated, at unit scale, where a "
                          "scenario placed under it stands where its template says"});
    }
}

}  // namespace

std::vector<engine::ContentError> CheckHomeScene(const GameSettings& settings) {
    std::vector<engine::ContentError> errors;
    std::vector<engine::GameObject*> roots;
    // A scene that does not build is reported by the general check already.
    std::vector<engine::ContentError> buildErrors;
    // An empty list returned here means that nothing was compared, not that the scene passed.
    if (!engine::ContentLibrary::BuildScene(kHomeScene, roots, buildErrors)) return errors;
    CheckParts(settings, roots, errors);
    CheckRooms(settings, roots, errors);
    CheckSingle<HomeHandler>(roots, "HomeHandler", errors);
    CheckSingle<HomeLevelObjects>(roots, "HomeLevelObjects", errors);
    if (const ScenariosManager* runner = CheckSingle<ScenariosManager>(roots, "ScenariosManager", errors))
        CheckScenariosManager(*runner, errors);
    // The checks work with raw pointers into the built objects, so the roots may go only after the
    // last check.
    for (engine::GameObject* root : roots) engine::Destroy(root);
    return errors;
}
