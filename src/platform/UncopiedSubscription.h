#pragma once
// A subscription held by a component that scenes copy (a template made into cells): the copy starts
// without one and subscribes for itself when it wakes, so only the original's handler ever holds the
// original's `this`.
#include <utility>

#include "platform/Event.h"

namespace engine {

class UncopiedSubscription : public Subscription {
public:
    UncopiedSubscription() = default;
    UncopiedSubscription(const UncopiedSubscription&) : Subscription() {}
    UncopiedSubscription& operator=(const UncopiedSubscription&) = delete;
    UncopiedSubscription(UncopiedSubscription&&) noexcept = default;
    UncopiedSubscription& operator=(UncopiedSubscription&&) noexcept = default;
    UncopiedSubscription& operator=(Subscription subscription) {
        Subscription::operator=(std::move(subscription));
        return *this;
    }
};

}  // namespace engine
