#pragma once
// The orthographic camera of a level (and of the home): it looks down at the floor at a fixed angle
// and follows its target, normally the hero, smoothly. It can stop following to frame the whole level
// or to close in on the target, and glide back to follow again. At creation it takes the level's
// background colour. One per scene set, found on first use; interface code projects through its
// camera.
//
// Every move of the camera is one sequence tagged with the camera: a new zoom replaces the one
// running, a resume included.
#include <functional>
#include <string>
#include <vector>

#include "foundation/IGameplayCamera.h"
#include "level/GameplayCameraServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/Camera.h"

class GameplayCamera : public engine::Behaviour, public GameplayCameraServices, public IGameplayCamera {
public:
    // Set in the camera's prefab.
    engine::Ref<engine::Camera> _camera;
    // Scales the zoom-out size of a level with a basement.
    float _zoomFactor = 1;
    // A won level zooms out to the whole level (true) or in on the target (false).
    bool _completeSceneActionZoomOut = false;
    // Share of the remaining way to the target closed per second of play.
    float _smoothSpeed = 0.125f;

    // The cached camera while it lives; otherwise the one found in the loaded scenes, or null.
    static GameplayCamera* Instance();

    engine::Camera* Camera() const override { return _camera.get(); }
    // The size the camera returns to after a zoom. Writing it applies it to the camera at once.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // While set the camera stands at the place it was created at and does not follow.
    bool FixedCamera() const { return _fixedCamera; }
    void SetFixedCamera(bool fixed);
    engine::Transform* Target() const override { return _target.get(); }
    void SetTarget(engine::Transform* target) override { _target = target; }
    // The hero's force arrow; the camera follows only once it is set.
    engine::Transform* Arrow() const { return _arrow.get(); }
    void SetArrow(engine::Transform* arrow) { _arrow = arrow; }
    bool FollowPaused() const { return _pauseFollow; }
    // From the camera along its view to the floor plane (y = 0).
    float Distance() const { return _distance; }

    // Where the camera stands, keeping its rotation, to see `point` of the floor in the middle.
    engine::Vector3 GetCameraPositionForPoint(engine::Vector3 point) const;
    // After `delay` seconds, goes to `size` and `position` in half a second, waits `wait` seconds and
    // calls back. The base size stays as it is.
    void Zoom(float delay, float wait, float size, engine::Vector3 position, std::function<void()> callback);
    void PauseFollowAndZoomOut();
    void PauseFollowAndZoomIn();
    // Back to the base size on the target, then following again; nothing while following, while a
    // resume runs, or when the camera already has its base size.
    void ResumeFollow(float delay);
    void OnCompleteScene() override;

    void Awake() override;
    void LateUpdate() override;

    static void Describe(engine::json::Members<GameplayCamera>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void TakeBackgroundColor();
    void FrameLevel();

    engine::Vector3 _initialPosition;
    // The middle of the zoom-out frame, on the floor.
    engine::Vector3 _centralPosition;
    bool _fixedCamera = false;
    float _orthographicSize = 0;
    float _maxOrthographicSize = 0;
    float _minOrthographicSize = 4;
    float _distance = 0;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _arrow;
    bool _pauseFollow = false;
    bool _resuming = false;

    inline static engine::Ref<GameplayCamera> _instance;
};
