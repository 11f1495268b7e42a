/*
 * Builds the cheat panel's scene, checks the live objects and destroys them again. Panels are
 * gathered from the whole object tree, so one nested under other objects is found too. Findings
 * are collected instead of stopping at the first, and an empty result means that these checks
 * found nothing to report or that the scene did not build.
 */
#include "debug/CheatPanelContentCheck.h"

#include <string>

#include "debug/CheatMenuPanel.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/RefTraits.h"

namespace {

constexpr const char* kScene = "CheatPanel";
constexpr const char* kFile = "scenes/CheatPanel.json";
// The error texts spell out 2000 and the 2 below as words of their own, so they must be changed
// together with these constants.
constexpr int kSortingOrder = 2000;
constexpr std::size_t kPaletteTextures = 2;

// Walks depth first, a parent before its children, and appends to the caller's list, so one list
// can gather the panels of several roots.
void CollectPanels(engine::GameObject& object, std::vector<CheatMenuPanel*>& panels) {
    for (CheatMenuPanel* panel : object.GetComponents<CheatMenuPanel>()) panels.push_back(panel);
    engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CollectPanels(*transform->GetChild(i)->gameObject(), panels);
}

void CheckPalette(const std::string& object, const std::string& name,
                  const std::vector<engine::TexturePtr>& textures,
                  const std::vector<engine::MaterialPtr>& materials,
                  std::vector<engine::ContentError>& errors) {
    // The name is pasted into the field's name: "office" gives "CheatMenuPanel._officeTextures",
    // so it must match the member's spelling.
    std::string field = "CheatMenuPanel._" + name + "Textures";
    if (textures.size() != kPaletteTextures)
        errors.push_back(
            {kFile, object, field,
             "the " + name + " palette has " + std::to_string(textures.size()) + " textures, not 2"});
    // Runs whatever the count was: a list holding a single missing texture gives two errors, one
    // for the count and one for the gap.
    for (const engine::TexturePtr& texture : textures) {
        if (!texture)
            errors.push_back({kFile, object, field, "a texture of the " + name + " palette is missing"});
    }
    if (materials.empty())
        errors.push_back({kFile, object, "CheatMenuPanel._" + name + "Materials",
                          "the " + name + " palette has no material to take its textures"});
}

}  // namespace

std::vector<engine::ContentError> CheckCheatPanelScene() {
    std::vector<engine::ContentError> errors;
    std::vector<engine::GameObject*> roots;
    // A scene that does not build is reported by the general check already.
    std::vector<engine::ContentError> buildErrors;
    if (!engine::ContentLibrary::BuildScene(kScene, roots, buildErrors)) return errors;
    std::vector<CheatMenuPanel*> panels;
    for (engine::GameObject* root : roots) CollectPanels(*root, panels);
    if (panels.size() != 1)
        errors.push_back(
            {kFile, kScene, "", "holds " + std::to_string(panels.size()) + " cheat panels, not one"});
    // With several panels each one is still checked; with none the loop does nothing and the count
    // error stands alone.
    for (CheatMenuPanel* panel : panels) {
        std::string object = engine::PathOf(*panel->gameObject());
        if (panel->_canvas && panel->_canvas->sortingOrder() != kSortingOrder)
            errors.push_back(
                {kFile, engine::PathOf(*panel->_canvas->gameObject()), "Canvas._sortingOrder",
                 "the cheat panel's canvas must be drawn above everything, at sorting order 2000"});
        CheckPalette(object, "office", panel->_officeTextures, panel->_officeMaterials, errors);
        CheckPalette(object, "kitchen", panel->_kitchenTextures, panel->_kitchenMaterials, errors);
    }
    // The roots go last, because the panel pointers used above belong to objects in their trees.
    for (engine::GameObject* root : roots) engine::Destroy(root);
    return errors;
}
