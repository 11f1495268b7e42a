/*
 * Fills the three trigger tables by hashing arrays of trigger names, and answers whether an
 * identifier belongs to the arms.
 */
#include "characters/BaseCharacterAnimation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/animation/Animator.h"

namespace {

template <class TAnimation, std::size_t N>
void Fill(std::map<TAnimation, int>& table, const std::array<std::string_view, N>& triggers) {
    // A name's place in its array is the enum value it belongs to: name 0 goes to enumerator 0, so
    // both must keep the same order.
    for (std::size_t value = 0; value < N; ++value)
        table[static_cast<TAnimation>(value)] = engine::Animator::StringToHash(triggers[value]);
}

}  // namespace

void BaseCharacter::Animation::Initialize() {
    if (_initialized) return;
    _initialized = true;
    Fill(_fullBodyAnimationTypes, kBaseCharacterFullBodyAnimationTypeTriggers);
    Fill(_topAnimationTypes, kBaseCharacterTopAnimationTypeTriggers);
    Fill(_reactionAnimationTypes, kBaseCharacterReactionAnimationTypeTriggers);
}

bool BaseCharacter::Animation::IsTopAnimation(int trigger) {
    // The tables are keyed by value, so an identifier is found by going through the entries.
    return std::any_of(_topAnimationTypes.begin(), _topAnimationTypes.end(),
                       [trigger](const auto& entry) { return entry.second == trigger; });
}
