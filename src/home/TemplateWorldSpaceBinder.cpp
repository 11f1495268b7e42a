/*
 * On waking, copies the template's object under the surface that Surface() picks and keeps the
 * copy's rectangle, which BindedObject() then hands out.
 */
#include "home/TemplateWorldSpaceBinder.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/ui/RectTransform.h"
#include "ui/HUDManager.h"

HOUSEDAYS_COMPONENT(TemplateWorldSpaceBinder);

void TemplateWorldSpaceBinder::Describe(engine::json::Members<TemplateWorldSpaceBinder>& m) {
    m.Inherit<WorldSpaceBinder>()
        .Field("_template", &TemplateWorldSpaceBinder::_template)
        .Field("_surface", &TemplateWorldSpaceBinder::_surface);
}

engine::RectTransform* TemplateWorldSpaceBinder::Surface() const {
    // A surface set in the scene wins, and the HUD is then not looked up at all.
    if (_surface) return _surface.get();
    HUDManager* hud = HUDManager::Instance();
    return hud ? dynamic_cast<engine::RectTransform*>(hud->transform()) : nullptr;
}

// Templates are kept inactive in their file, so the copy is switched on here.
void TemplateWorldSpaceBinder::Awake() {
    SetAutoDestroyBindedObject(true);
    // Without a template no element is made and _bindedObject is left unset.
    if (!_template) return;
    engine::GameObject* element = engine::Instantiate(*_template->gameObject(), Surface());
    element->SetActive(true);
    _bindedObject = dynamic_cast<engine::RectTransform*>(element->transform());
}
