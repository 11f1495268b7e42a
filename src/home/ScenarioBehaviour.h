#pragma once
// The base of every scripted scene of home mode. A scene class sits on the root of a template stored
// as "Scenarios/<step id>", with the marks it needs; the runner instantiates the template under itself,
// initialises it, hands it the step's dialog lines, runs it and destroys it again.
//
// What a scene class reads must be set before it plays, and each class says what that is, for the
// content check:
//   - its marks, the editor fields of its own template that it reads (empty transforms, way-point
//     paths, buttons), as the registry's required references of the class:
//         static std::vector<std::string> RequiredReferences() { return {"_heroMoveTargetPoint"}; }
//     Every file that places the class must set them; RequiredMarks() reads the list back off a scene.
//   - the objects of the home scene's registry that it acts on, as HomeLevelObjects's field names:
//         std::vector<std::string> RequiredLevelObjects() const override { return {"_fireAlert"}; }
//     The home scene must set each of them.
// A class that derives from a kind inherits the kind's lists and restates one only where it differs.
#include <string>
#include <vector>

#include "foundation/MetaDialogMessage.h"
#include "home/IScenario.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class HomeLevelObjects;
class ScenariosManager;

class ScenarioBehaviour : public engine::Behaviour, public IScenario {
public:
    // The walking speed scene scripts give the character actions.
    static constexpr float CharactersSpeed = 2.0f;

    // Destroy removes the scene's object only while this is true.
    bool AutoDestroy = true;

    // The dialog lines of the story step that plays this scene; empty when it has none.
    const std::vector<MetaDialogMessage>& MetaDialogMessages() const { return _metaDialogMessages; }
    void SetMetaDialogMessages(std::vector<MetaDialogMessage> messages) {
        _metaDialogMessages = std::move(messages);
    }

    // The runner that initialised this scene; null before Initialize and after Destroy.
    ::ScenariosManager* ScenariosManager() const { return _scenariosManager.get(); }
    // The home scene's registry, through the runner; null when either is missing.
    HomeLevelObjects* LevelObjects() const;

    // The marks the class declares (its RequiredReferences); empty for an unregistered class.
    std::vector<std::string> RequiredMarks() const;
    // The HomeLevelObjects fields the scene acts on; none unless the class says so.
    virtual std::vector<std::string> RequiredLevelObjects() const { return {}; }

    // Takes the runner once: a scene already initialised ignores later calls, so OnInitialize runs
    // once per instance, before Run or Skip.
    void Initialize(::ScenariosManager* scenariosManager);
    virtual void OnInitialize() {}

    // Forgets the runner and, while AutoDestroy holds, destroys the scene's object with its marks.
    void Destroy() override;
    engine::Routine Run() override = 0;

private:
    engine::Ref<::ScenariosManager> _scenariosManager;
    std::vector<MetaDialogMessage> _metaDialogMessages;
};
