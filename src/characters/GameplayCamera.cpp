/*
 * Measures a level once, at creation, and from then on moves the camera either by following or by
 * timed zooms. Awake derives the distance to the floor first, then the zoom-out and zoom-in sizes,
 * which the zoom methods read later. While _pauseFollow is set, LateUpdate leaves the camera to
 * the running sequence. Only the callback at the end of a resume clears that flag, so following
 * starts again once the glide has landed.
 */
#include "characters/GameplayCamera.h"

#include <cmath>

#include "foundation/CheatMenu.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "level/Basement.h"
#include "level/PaintCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Screen.h"

HOUSEDAYS_COMPONENT(GameplayCamera);

namespace {
constexpr float kZoomDuration = 0.5f;
constexpr float kZoomInShare = 0.8f;
constexpr float kZoomInWait = 0.5f;
// A camera looking this little downwards never meets the floor in any sensible distance.
constexpr float kMinDownwardLook = 1e-3f;
}  // namespace

GameplayCamera* GameplayCamera::Instance() {
    return engine::CachedInstance(_instance);
}

void GameplayCamera::Describe(engine::json::Members<GameplayCamera>& m) {
    m.Field("_camera", &GameplayCamera::_camera)
        .Field("_zoomFactor", &GameplayCamera::_zoomFactor)
        .Field("_completeSceneActionZoomOut", &GameplayCamera::_completeSceneActionZoomOut)
        .Field("_smoothSpeed", &GameplayCamera::_smoothSpeed);
}

std::vector<std::string> GameplayCamera::RequiredReferences() {
    return {"_camera"};
}

void GameplayCamera::Awake() {
    engine::Camera* camera = Camera();
    if (!camera)
        engine::Log::Error(gameObject()->name() + ": the gameplay camera has no camera to size and colour.");
    // Before the placement is read, but independent of it: this step needs only the camera
    // reference, and a missing one is tolerated.
    TakeBackgroundColor();
    engine::Transform* placement = transform();
    _initialPosition = placement->position();
    _orthographicSize = camera ? camera->orthographicSize() : 0.0f;
    // The cosine of the angle between the view and straight down: 1 looking straight down, 0
    // looking level, negative looking up.
    float downwardLook = engine::Vector3::Dot(placement->forward(), engine::Vector3::down());
    if (downwardLook < kMinDownwardLook) {
        engine::Log::Error(gameObject()->name() + ": the gameplay camera does not look down at the floor.");
    } else {
        // Each unit along the view sinks by downwardLook, so a camera 10 high with a downwardLook
        // of 0.5 meets the floor after 20 units. When the check above fails the distance stays 0,
        // and camera positions then fall on the point itself.
        _distance = _initialPosition.y / downwardLook;
    }
    // Needs _orthographicSize and _distance set above, since its last fallback builds the frame
    // from both.
    FrameLevel();
    // A base size of 5 gives a zoom-in size of 4. It is worked out once, so a later
    // SetOrthographicSize does not change it.
    _minOrthographicSize = _orthographicSize * kZoomInShare;
}

void GameplayCamera::TakeBackgroundColor() {
    engine::Color color =
        GameSettings::Instance().GetBackgroundColor(GameStatistics::Instance().LevelIndex());
    // Kept so that the cheat panel can bring the level's colour back when its own is switched off.
    CheatMenu::CameraColor = color;
    // The debug colour replaces only the local copy, after the level's colour has been stored.
    if (CheatMenu::UseDebugColor) color = CheatMenu::DebugColor;
    if (engine::Camera* camera = Camera()) camera->SetBackgroundColor(color);
}

// Tries the basement, then the paint camera, then the camera's own view, and takes the first that
// gives a size above zero. Each attempt overwrites both the size and the centre, so the two belong
// together.
void GameplayCamera::FrameLevel() {
    if (Basement* basement = Basement::Instance()) {
        engine::Bounds bounds = basement->CalculateSceneBounds();
        engine::Vector3 size = bounds.size();
        float diagonal = engine::Vector3(size.x, 0, size.z).magnitude();
        // Half the diagonal must fit in half the screen's width; height over width turns that into
        // the half height an orthographic size stands for. A floor of 6 by 8 has a diagonal of 10,
        // so on a 1080 by 1920 screen with a factor of 1 the size is 5 / 1080 * 1920, about 8.9.
        _maxOrthographicSize = diagonal * 0.5f * _zoomFactor / static_cast<float>(engine::Screen::width()) *
                               static_cast<float>(engine::Screen::height());
        _centralPosition = {bounds.center.x, 0, bounds.center.z};
        if (_maxOrthographicSize > 0) return;
        engine::Log::Warning(gameObject()->name() +
                             ": the basement frames nothing; zooming out keeps the camera's own view.");
    }
    // A cleaning level without a basement is framed by its paint camera's square, corner to corner.
    if (PaintCamera* paint = PaintCamera::Instance(); paint && paint->OrthographicSize() > 0) {
        // Half the diagonal of a square is its half side times the root of two: a paint size of 5
        // gives 7.07, fitted to the width as above. _zoomFactor plays no part here.
        _maxOrthographicSize = paint->OrthographicSize() * std::sqrt(2.0f) /
                               static_cast<float>(engine::Screen::width()) *
                               static_cast<float>(engine::Screen::height());
        engine::Vector3 at = paint->transform()->position();
        _centralPosition = {at.x, 0, at.z};
        return;
    }
    // Without a floor to frame, zooming out shows what the camera showed when it was made: a size of
    // zero would collapse every projection of the world onto the screen.
    _maxOrthographicSize = _orthographicSize;
    // Follows the view from the starting place to the floor, the reverse of
    // GetCameraPositionForPoint.
    engine::Vector3 seen = _initialPosition + transform()->forward() * _distance;
    _centralPosition = {seen.x, 0, seen.z};
}

void GameplayCamera::SetOrthographicSize(float size) {
    _orthographicSize = size;
    if (engine::Camera* camera = Camera()) camera->SetOrthographicSize(size);
}

// Releasing the camera does not move it: LateUpdate glides on from where it stands.
void GameplayCamera::SetFixedCamera(bool fixed) {
    _fixedCamera = fixed;
    if (fixed) transform()->SetPosition(_initialPosition);
}

engine::Vector3 GameplayCamera::GetCameraPositionForPoint(engine::Vector3 point) const {
    // Steps back from the point against the view. With a forward of (0, -0.5, 0.87) and a distance
    // of 20, the floor's origin is seen from about (0, 10, -17.3). A point above the floor raises
    // the camera by the same height.
    return point - transform()->forward() * _distance;
}

void GameplayCamera::Zoom(float delay, float wait, float size, engine::Vector3 position,
                          std::function<void()> callback) {
    // Two sequences writing the same position and size would fight each other, so the old one goes
    // first.
    engine::Tweens::Kill(this);
    // A resume cut short never reaches its callback: the camera stays paused, as the zoom that
    // replaced it wants, and a later ResumeFollow may start again.
    _resuming = false;
    engine::Sequence zoom = engine::Tweens::NewSequence();
    zoom.SetTarget(this);
    zoom.AppendInterval(delay);
    zoom.Append(engine::DOMove(transform(), position, kZoomDuration));
    if (engine::Camera* camera = Camera()) {
        // Joined to the move and equally long, so place and size arrive together. It changes the
        // camera alone, leaving _orthographicSize as the size to return to.
        zoom.Join(engine::Tweens::To<float>([camera] { return camera->orthographicSize(); },
                                            [camera](float value) { camera->SetOrthographicSize(value); },
                                            size, kZoomDuration)
                      .SetTarget(camera));
    }
    zoom.AppendInterval(wait);
    if (callback) zoom.AppendCallback(std::move(callback));
}

void GameplayCamera::PauseFollowAndZoomOut() {
    // The flag stays set until a resume has landed, so a call made during the glide back is
    // ignored too.
    if (_pauseFollow) return;
    _pauseFollow = true;
    Zoom(0, 0, _maxOrthographicSize, GetCameraPositionForPoint(_centralPosition), {});
}

void GameplayCamera::PauseFollowAndZoomIn() {
    if (_pauseFollow) return;
    engine::Transform* target = Target();
    if (!target) {
        engine::Log::Warning(gameObject()->name() + ": the camera has no target to zoom in on.");
        return;
    }
    // Set only once a target is known, so a failed call leaves the camera following. The target's
    // place is read once: the zoom does not chase a target that walks on.
    _pauseFollow = true;
    Zoom(0, kZoomInWait, _minOrthographicSize, GetCameraPositionForPoint(target->position()), {});
}

void GameplayCamera::ResumeFollow(float delay) {
    if (_resuming || !_pauseFollow) return;
    engine::Camera* camera = Camera();
    if (camera && engine::Mathf::Approximately(camera->orthographicSize(), _orthographicSize)) return;
    engine::Transform* target = Target();
    if (!target) {
        engine::Log::Warning(gameObject()->name() + ": the camera has no target to follow again.");
        return;
    }
    // The sequence dies with the camera, so its callback never outlives it.
    Zoom(delay, 0, _orthographicSize, GetCameraPositionForPoint(target->position()), [this] {
        _pauseFollow = false;
        _resuming = false;
    });
    // Must come after Zoom, which clears the flag.
    _resuming = true;
}

void GameplayCamera::OnCompleteScene() {
    if (_completeSceneActionZoomOut) {
        PauseFollowAndZoomOut();
    } else {
        PauseFollowAndZoomIn();
    }
}

void GameplayCamera::LateUpdate() {
    if (_pauseFollow || _fixedCamera) return;
    engine::Transform* target = Target();
    if (!target || !_arrow) return;
    engine::Transform* placement = transform();
    // Moves a share of the remaining way, so the camera slows as it nears: at 0.125 and a frame of
    // 0.02 s it covers 0.0025 of the gap.
    placement->SetPosition(engine::Vector3::Lerp(placement->position(),
                                                 GetCameraPositionForPoint(target->position()),
                                                 _smoothSpeed * engine::Time::deltaTime()));
}
