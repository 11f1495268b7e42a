/*
 * Shows the player's day and the way to the next salary raise as a bar, a salary amount and a
 * salary level. Initialize fills in the values for the present day and hides both groups; Show
 * then reveals them one after the other and, when asked to animate, moves the bar on to the next
 * day. If that day reaches a higher salary step, the routine goes on to play the raise and tells
 * GameState about it. Its waits and its tweens both run on real time, and the tweens carry the
 * element as their target so that OnDestroy can stop them together.
 */
#include "screens/LevelProgressElement.h"

#include "foundation/Colors.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/TweenPresets.h"
#include "level/GameState.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Ease;
using engine::Ref;
using engine::Vector3;

HOUSEDAYS_COMPONENT(LevelProgressElement);

namespace {
constexpr float kRevealSeconds = 0.2f;
constexpr float kFillSeconds = 0.7f;

// The share of the way from a salary level's first day to the next level's first day.
float StepProgress(int day, const LevelReward& reward, const LevelReward& next) {
    // With steps starting on days 5 and 10, day 7 gives 2 / 5 = 0.4. Equal first days would divide
    // by zero, so they count as a full bar. The result isn't clamped: a day beyond the next step's
    // first day gives more than 1.
    float span = static_cast<float>(next.FromLevel() - reward.FromLevel());
    return span != 0 ? static_cast<float>(day - reward.FromLevel()) / span : 1.0f;
}

// Our tweens: tagged with the element, on real time.
engine::Tween& Own(engine::Tween& tween, const LevelProgressElement* owner) {
    // The target is the key that OnDestroy kills by, so a tween started without this call would
    // outlive the element.
    return tween.SetTarget(owner).SetUpdate(true);
}

void Reveal(engine::CanvasGroup* group, const LevelProgressElement* owner) {
    if (!group) return;
    auto scale = engine::DOScale(group->transform(), Vector3::one(), kRevealSeconds);
    Own(scale, owner).SetEase(Ease::OutBack);
    auto fade = engine::DOFade(group, 1.0f, kRevealSeconds);
    Own(fade, owner).SetEase(Ease::OutBack);
}

// Sets the zero scale and zero alpha from which Reveal's tweens start.
void Hide(engine::CanvasGroup* group) {
    if (!group) return;
    group->transform()->SetLocalScale(Vector3::zero());
    group->SetAlpha(0);
}
}  // namespace

void LevelProgressElement::Describe(engine::json::Members<LevelProgressElement>& m) {
    m.Field("_levelText", &LevelProgressElement::_levelText)
        .Field("_salaryLevelText", &LevelProgressElement::_salaryLevelText)
        .Field("_salaryText", &LevelProgressElement::_salaryText)
        .Field("_salaryProgress", &LevelProgressElement::_salaryProgress)
        .Field("_crossImage", &LevelProgressElement::_crossImage)
        .Field("_additionalSalaryAmount", &LevelProgressElement::_additionalSalaryAmount)
        .Field("_levelUpVFX", &LevelProgressElement::_levelUpVFX)
        .Field("_levelGroup", &LevelProgressElement::_levelGroup)
        .Field("_salaryGroup", &LevelProgressElement::_salaryGroup);
}

// Call it before Show: the reveal starts from the hidden groups and the fill tween from the bar
// amount set here.
void LevelProgressElement::Initialize() {
    const auto& settings = GameSettings::Instance();
    int day = GameStatistics::Instance().Day();
    if (_levelText) _levelText->SetText("DAY " + std::to_string(day));
    int step = settings.GetRewardLevel(day);
    LevelReward reward = settings.GetRewardForLevel(step);
    LevelReward next = settings.GetRewardForLevel(step + 1);
    // The step is shown plus one, so step 0 reads as 1.
    if (_salaryLevelText) _salaryLevelText->SetText(std::to_string(step + 1));
    if (_salaryText) _salaryText->SetText(std::to_string(reward.MoneyReward()));
    if (_salaryProgress) _salaryProgress->SetFillAmount(StepProgress(day, reward, next));
    Hide(_levelGroup.get());
    Hide(_salaryGroup.get());
}

engine::Routine LevelProgressElement::Show(bool animatedProgress) {
    return ShowRoutine(this, animatedProgress);
}

// Works through a Ref instead of `this`, because the element can be destroyed during a wait. Hence
// the check of `self` after each wait that is followed by more work; keep that pairing when adding
// steps.
engine::Routine LevelProgressElement::ShowRoutine(Ref<LevelProgressElement> self, bool animatedProgress) {
    const auto& settings = GameSettings::Instance();
    auto& statistics = GameStatistics::Instance();
    int current = statistics.GetCurrentLevel().Level();
    int nextLevel = statistics.GetNextLevel().Level();
    int currentStep = settings.GetRewardLevel(current);
    LevelReward currentReward = settings.GetRewardForLevel(currentStep);
    LevelReward nextReward = settings.GetRewardForLevel(currentStep + 1);
    float fill = StepProgress(nextLevel, currentReward, nextReward);
    int nextStep = settings.GetRewardLevel(nextLevel);
    // With steps starting on days 5 and 10, going from day 6 to 7 fills to 0.4 and stays on the
    // step, while going from day 9 to 10 fills to 1 and is a raise.
    bool raise = currentStep < nextStep;

    if (!animatedProgress) {
        // Without animation the end state is written at once, before the groups are revealed, and
        // a raise shows a full bar.
        if (self->_salaryProgress) self->_salaryProgress->SetFillAmount(raise ? 1.0f : fill);
        if (self->_salaryText) self->_salaryText->SetText(std::to_string(nextReward.MoneyReward()));
        if (self->_salaryLevelText) self->_salaryLevelText->SetText(std::to_string(nextStep + 1));
    }

    co_yield engine::WaitForSecondsRealtime(0.1f);
    if (!self) co_return;
    Reveal(self->_levelGroup.get(), self.get());
    co_yield engine::WaitForSecondsRealtime(0.1f);
    if (!self) co_return;
    Reveal(self->_salaryGroup.get(), self.get());
    if (!animatedProgress) co_return;
    co_yield engine::WaitForSecondsRealtime(0.1f);
    if (!self) co_return;

    if (self->_salaryProgress) {
        auto tween = engine::DOFillAmount(self->_salaryProgress.get(), fill, kFillSeconds);
        Own(tween, self.get()).SetEase(Ease::InOutCubic);
    }
    if (!raise) {
        // Waits as long as the fill tween runs, so the routine ends together with the bar.
        co_yield engine::WaitForSecondsRealtime(kFillSeconds);
        co_return;
    }
    // Shorter than the fill, so the flash starts while the bar is still moving; the 0.5 s wait
    // after the flash outlasts the remaining 0.4 s of filling.
    co_yield engine::WaitForSecondsRealtime(0.3f);
    if (!self) co_return;

    // The raise: the cross flashes and a glow rises from it.
    if (auto* cross = self->_crossImage.get()) {
        auto color = engine::DOColor(cross, engine::Color::white(), 0.2f);
        Own(color, self.get());
        auto bounce = TweenPresets::DOBounceSimple(cross->transform(), 1.3f, 0.3f, 0);
        Own(bounce, self.get());
        if (auto* glow = self->_levelUpVFX.get()) {
            glow->gameObject()->SetActive(true);
            glow->SetColor(engine::Color::white());
            glow->transform()->SetPosition(cross->transform()->position());
            // Read after the glow has been moved onto the cross, so the rise of 70 is measured
            // from there.
            Vector3 up = glow->transform()->localPosition() + Vector3(0, 70, 0);
            auto move = engine::DOLocalMove(glow->transform(), up, 0.7f);
            Own(move, self.get()).SetEase(Ease::OutQuint);
            auto grow = engine::DOScale(glow->transform(), Vector3(2, 2, 2), 0.7f);
            Own(grow, self.get()).SetEase(Ease::OutQuint);
            auto fade = engine::DOColor(glow, Colors::TransparentWhite, 0.3f);
            // The delay of 0.4 s plus the 0.3 s fade ends with the 0.7 s move and growth.
            Own(fade, self.get()).SetDelay(0.4f);
        }
    }
    co_yield engine::WaitForSecondsRealtime(0.5f);
    if (!self) co_return;

    // The new salary level rolls in and the raise rises over the salary.
    if (auto* levelText = self->_salaryLevelText.get()) {
        // The callback runs later inside the sequence, so it holds a Ref it can test and not the
        // raw pointer.
        Ref<engine::Text> text = levelText;
        auto* t = levelText->transform();
        auto roll = engine::Tweens::NewSequence();
        roll.Append(engine::DOScale(t, 1.15f, 0.2f).SetEase(Ease::OutQuad))
            .Append(engine::DOScale(t, 0.0f, 0.25f).SetEase(Ease::InQuad))
            .AppendCallback([text, nextStep] {
                if (text) text->SetText(std::to_string(nextStep + 1));
            })
            .Append(engine::DOScale(t, 1.15f, 0.25f).SetEase(Ease::OutQuad))
            .Append(engine::DOScale(t, 1.0f, 0.2f).SetEase(Ease::InQuad));
        // Tagging the sequence is enough, as the tweens appended to it are played by it.
        Own(roll, self.get());
    }
    if (auto* gameState = GameState::Instance()) gameState->OnPlayerLevelChanged(nextStep);
    // No wait lies before this check, but the call into GameState runs other code, which may have
    // destroyed the element.
    if (!self) co_return;
    if (auto* extra = self->_additionalSalaryAmount.get()) {
        extra->gameObject()->SetActive(true);
        // The difference between the two salaries: going from 100 to 150 shows "+50".
        extra->SetText("+" + std::to_string(nextReward.MoneyReward() - currentReward.MoneyReward()));
        auto* t = extra->transform();
        // Placed before the rise tween is built, since that takes its end point from the local
        // position at that moment.
        if (self->_salaryText) t->SetPosition(self->_salaryText->transform()->position());
        t->SetLocalScale(Vector3::zero());
        auto color = extra->color();
        color.a = 0;
        extra->SetColor(color);
        auto fade = engine::DOFade(extra, 1.0f, 0.3f);
        Own(fade, self.get());
        auto grow = engine::DOScale(t, Vector3::one(), 0.3f);
        Own(grow, self.get());
        auto rise = engine::DOLocalMove(t, t->localPosition() + Vector3(0, 50, 0), 1.2f);
        Own(rise, self.get()).SetEase(Ease::OutCubic);
    }
    if (self->_salaryText) {
        auto shrink = engine::DOScale(self->_salaryText->transform(), Vector3::zero(), 0.3f);
        Own(shrink, self.get()).SetEase(Ease::InBack);
    }
    // Matches the shrink time, so the new amount is written while the salary text is at zero
    // scale.
    co_yield engine::WaitForSecondsRealtime(0.3f);
    if (!self) co_return;

    if (self->_salaryText) {
        self->_salaryText->SetText(std::to_string(nextReward.MoneyReward()));
        auto grow = engine::DOScale(self->_salaryText->transform(), Vector3::one(), 0.3f);
        Own(grow, self.get()).SetEase(Ease::OutBack);
    }
    // The fade starts 1.1 s after the extra amount appeared, just before its 1.2 s rise ends. The
    // routine doesn't wait for that fade, which finishes by itself.
    co_yield engine::WaitForSecondsRealtime(0.8f);
    if (!self) co_return;
    if (self->_additionalSalaryAmount) {
        auto fade = engine::DOFade(self->_additionalSalaryAmount.get(), 0.0f, 0.3f);
        Own(fade, self.get());
    }
}

void LevelProgressElement::OnDestroy() {
    // The tweens act on the element's texts, images and groups, so they must not run on after it
    // is gone.
    engine::Tweens::Kill(this);
}
