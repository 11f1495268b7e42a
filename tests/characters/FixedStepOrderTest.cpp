#include <gtest/gtest.h>

#include "characters/PlayerCharacter.h"
#include "level/Updater.h"
#include "platform/rope/Rope.h"

namespace {

// Within a physics step a rope gathers its pull on what it drags, the hero reads it, and the object's
// take helper clears it: in that order, whatever order the scene added them in.
TEST(FixedStepOrderTest, RopesComeFirstThenTheHeroThenTheTakeHelpers) {
    using engine::detail::FixedUpdateOrderOf;
    EXPECT_LT(FixedUpdateOrderOf<Lashline::Rope>(), FixedUpdateOrderOf<PlayerCharacter>());
    EXPECT_LT(FixedUpdateOrderOf<PlayerCharacter>(), 0);
    EXPECT_GT(FixedUpdateOrderOf<Updater>(), 0);
}

}  // namespace
