/*
 * Holds the library's generator, created on the first call and shared by all later ones.
 */
#include "foundation/behaviourtree/Tools.h"

namespace BehaviourTree {

engine::Rng& Tools::random() {
    static engine::Rng generator;
    return generator;
}

}  // namespace BehaviourTree
