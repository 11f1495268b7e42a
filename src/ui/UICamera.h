#pragma once
// The interface camera: the camera every screen canvas is drawn through (and so the one world points
// are carried into those canvases through), and the click sound of buttons that have none of their
// own. One per scene set, found on first use.
#include <string>
#include <vector>

#include "foundation/IInterfaceCamera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/json/Members.h"
#include "platform/ui/Camera.h"

class UICamera : public engine::Behaviour, public IInterfaceCamera {
public:
    engine::Ref<engine::Camera> _camera;
    engine::AudioClipPtr _defaultClickSound;

    // The cached camera while it lives; otherwise the one found in the loaded scenes, or null.
    static UICamera* Instance();
    engine::Camera* Camera() const override { return _camera.get(); }
    // Plays the default click sound as a plain effect (it ducks nothing).
    void PlayClickSound();

    static void Describe(engine::json::Members<UICamera>& m);
    static std::vector<std::string> RequiredReferences();

private:
    static engine::Ref<UICamera> _instance;
};
