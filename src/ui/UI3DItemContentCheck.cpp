/*
 * Reports the looks that have no 3D item template: hats first, then suits, then the default look.
 * An empty result means that every template was found.
 */
#include "ui/UI3DItemContentCheck.h"

#include <string>

#include "platform/content/ContentLibrary.h"

namespace {

constexpr const char* kSettingsFile = "settings/GameSettings.json";
constexpr const char* kDefaultLook = "look_default";

bool HasTemplate(const std::string& id) {
    return engine::ContentLibrary::PrefabFile("3dItems/" + id).has_value();
}

std::string Missing(const std::string& id) {
    return "'" + id + "' has no 3D item template prefabs/3dItems/" + id + ".json";
}

// Each error names the exact entry, counted from 0: a second hat without a template is reported at
// "_characterClothesSettings._hats[1]._id".
void CheckList(const std::vector<CharacterLookItemSettings>& items, const std::string& field,
               std::vector<engine::ContentError>& errors) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& id = items[i].ID();
        if (!HasTemplate(id))
            errors.push_back({kSettingsFile, "GameSettings",
                              "_characterClothesSettings." + field + "[" + std::to_string(i) + "]._id",
                              Missing(id)});
    }
}

}  // namespace

std::vector<engine::ContentError> CheckUI3DItems(const GameSettings& settings) {
    std::vector<engine::ContentError> errors;
    const CharacterClothesSettings& looks = settings.CharacterClothesSettingsList();
    CheckList(looks.Hats(), "_hats", errors);
    CheckList(looks.Suits(), "_suits", errors);
    // The default look is a constant here and not an entry of the lists, so its error points to
    // the template folder and leaves the other places empty.
    if (!HasTemplate(kDefaultLook)) errors.push_back({"prefabs/3dItems", "", "", Missing(kDefaultLook)});
    return errors;
}
