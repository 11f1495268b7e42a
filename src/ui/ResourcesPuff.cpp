/*
 * Plays a burst of coin pictures from a source to a target and reports the arrivals through
 * callbacks. Static initialisers register a template builder for each coin and list the templates
 * as required content. The Show overload with a target resolves it to a parent and a position and
 * passes them to the other overload, which loads the template and starts one Fly per coin. Each
 * Fly owns its coin until landing, when the coin is destroyed.
 */
#include "ui/ResourcesPuff.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/TweenPresets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/content/RequiredContent.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Sequence;
using engine::Tweens;
using engine::Vector3;

namespace {

constexpr float kSpringDuration = 0.2f;
constexpr float kFlyDuration = 0.7f;

// A coin picture of the HUD's size; it takes no touches.
GameObject* BuildCoinTemplate(const char* name, const char* sprite) {
    GameObject* root = GameObject::Create<engine::RectTransform>(name);
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({90, 90});
    auto* image = root->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Create(sprite, {90, 90}));
    image->SetRaycastTarget(false);
    return root;
}

// The registered names must match the values in ResourcesPuff::Names, since Show loads the
// templates by those.
[[maybe_unused]] const bool templatesRegistered = [] {
    engine::Resources::Register("BucksPuff", [] { return BuildCoinTemplate("BucksPuff", "UI/Bucks"); });
    engine::Resources::Register("GemsPuff", [] { return BuildCoinTemplate("GemsPuff", "UI/Gems"); });
    return true;
}();
// Names is an inline variable defined in the header included above, so it is filled before this
// loop reads it.
[[maybe_unused]] const bool templatesRequired = [] {
    for (const auto& [type, name] : ResourcesPuff::Names) engine::RequiredContent::AddPrefab(name);
    return true;
}();

void Fly(GameObject& coinTemplate, int index, int count, Vector3 from, engine::Transform* parent, Vector3 to,
         const std::function<void()>& firstHitCallback, const std::function<void()>& flyEndRepeatFx,
         const std::function<void()>& callback, std::optional<float> startingScale) {
    GameObject* coin = engine::Instantiate(coinTemplate, parent);
    engine::Transform* node = coin->transform();
    node->SetPosition(from);
    float distance = engine::Random::Range(30.0f, 150.0f);
    float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    Vector3 offset(distance * std::sin(angle), distance * std::cos(angle), 0);
    // The wait sits between the spring and the flight, so all coins spring out together and then
    // leave 0.03 s apart. Coin 10 waits 0.3 s and lands at 0.2 + 0.3 + 0.7 = 1.2 s.
    float wait = static_cast<float>(index) * ResourcesPuff::Delay;

    // The flight is not tagged with the coin: its callbacks come even if the coin is gone early.
    Ref<GameObject> flying = coin;
    // A single coin is both first and last, so it fires both callbacks.
    bool first = index == 0;
    bool last = index == count - 1;
    Sequence flight = Tweens::NewSequence();
    flight.Append(engine::DOMove(node, from + offset, kSpringDuration).SetEase(Ease::OutExpo))
        .AppendInterval(wait)
        .Append(TweenPresets::DOFlyTo(node, to, kFlyDuration, offset.x > 0 ? -1.0f : 1.0f)
                    .SetEase(Ease::InOutQuad))
        .AppendCallback([=] {
            // The lambda holds copies of the callbacks, because the references given to Fly point
            // at Show's arguments, which are gone by the time a coin lands. The coin is hidden
            // before the arrival effect and the final callback run.
            if (first && firstHitCallback) firstHitCallback();
            if (flying) flying->SetActive(false);
            if (flyEndRepeatFx) flyEndRepeatFx();
            if (last && callback) callback();
            // A spent coin is never used again.
            if (flying) engine::Destroy(flying.get());
        });

    if (auto* picture = coin->GetComponentInChildren<engine::Image>(true)) {
        picture->SetColor(engine::Color::white().WithAlpha(0));
        Sequence fade = Tweens::NewSequence();
        // The fade-out begins at wait + 0.85 s, just before the landing at wait + 0.9 s.
        fade.Append(engine::DOFade(picture, 1.0f, 0.1f))
            .AppendInterval(wait + 0.75f)
            .Append(engine::DOFade(picture, 0.0f, 0.1f));
    }

    float scale = startingScale ? *startingScale : engine::Random::Range(0.6f, 1.0f);
    // A scale within 0.01 of full size needs no tween. Otherwise the growth is delayed by the wait
    // and the spring, so it starts with the flight and ends with it.
    if (std::fabs(scale - 1.0f) > 0.01f) {
        node->SetLocalScale(Vector3::one() * scale);
        engine::DOScale(node, 1.0f, kFlyDuration).SetDelay(wait + kSpringDuration).SetEase(Ease::InSine);
    }
}

}  // namespace

int ResourcesPuff::GetParticlesCountFor(int value, ResourceType type) {
    // Zero and negative amounts come back unchanged too, and Show answers such a count by calling
    // its callback at once.
    if (value < 15) return value;
    // For bucks, 1000 gives 10 and is raised to 15, while 5000 gives 50 and is cut to 30. For
    // gems, 200 gives 20.
    return std::clamp(value / (type == ResourceType::Bucks ? 100 : 10), 15, 30);
}

void ResourcesPuff::Show(int count, engine::Transform* source, engine::Transform* target, ResourceType type,
                         std::function<void()> firstHitCallback, std::function<void()> flyEndRepeatFx,
                         std::function<void()> callback, std::optional<float> startingScale) {
    if (!target) {
        engine::Log::Error("A coin burst was asked to fly to no target.");
        // The final callback still runs, so a caller that waits for the burst to end is not left
        // hanging.
        if (callback) callback();
        return;
    }
    // The target's position is read once here; the coins do not follow a target that moves later.
    Show(count, source, target->parent(), target->position(), type, std::move(firstHitCallback),
         std::move(flyEndRepeatFx), std::move(callback), startingScale);
}

void ResourcesPuff::Show(int count, engine::Transform* source, engine::Transform* parent,
                         Vector3 targetPosition, ResourceType type, std::function<void()> firstHitCallback,
                         std::function<void()> flyEndRepeatFx, std::function<void()> callback,
                         std::optional<float> startingScale) {
    if (count <= 0) {
        if (callback) callback();
        return;
    }
    auto name = Names.find(type);
    GameObject* coinTemplate = name != Names.end() ? engine::Resources::Load(name->second) : nullptr;
    if (!coinTemplate || !source) {
        if (!source) engine::Log::Error("A coin burst was asked to fly from no source.");
        if (callback) callback();
        return;
    }
    // Read once for the whole burst, so the coins share one starting point.
    Vector3 from = source->position();
    for (int i = 0; i < count; ++i) {
        Fly(*coinTemplate, i, count, from, parent, targetPosition, firstHitCallback, flyEndRepeatFx, callback,
            startingScale);
    }
}
