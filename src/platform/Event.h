#pragma once
// Multicast callbacks. A raise calls the handlers present when it began, in subscription order;
// a handler removed during a raise is not called afterwards, one added during a raise is called
// from the next raise on. Copying an event gives an empty one (subscriptions belong to the original).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
// Shared so that a Subscription can outlive its event safely.
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(EventToken token) = 0;
};
}  // namespace detail

// Removes its handler when it goes away; safe if the event went first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, EventToken token)
        : _core(std::move(core)), _token(token) {}
    Subscription(Subscription&& other) noexcept
        : _core(std::move(other._core)), _token(std::exchange(other._token, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _core = std::move(other._core);
            _token = std::exchange(other._token, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto core = _core.lock()) core->Remove(_token);
        _core.reset();
        _token = {};
    }
    bool Active() const { return _token && !_core.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> _core;
    EventToken _token;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Add(Handler handler) { return Core().Add(std::move(handler)); }
    // Subscribes and returns a holder that unsubscribes when it is destroyed or reset.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        EventToken token = Add(std::move(handler));
        return Subscription(_core, token);
    }
    void Remove(EventToken token) {
        if (_core) _core->Remove(token);
    }
    void Clear() {
        if (_core) _core->Clear();
    }
    bool HasSubscribers() const { return _core && _core->Count() > 0; }
    int SubscriberCount() const { return _core ? _core->Count() : 0; }

    void Raise(Args... args) const {
        if (!_core) return;
        // Keep the core alive even if a handler destroys the event's owner.
        auto core = _core;
        core->Raise(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive = true;
    };

    struct CoreImpl : detail::EventCoreBase {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int raising = 0;
        bool hasDead = false;

        EventToken Add(Handler handler) {
            std::uint64_t id = nextId++;
            slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler)}));
            return EventToken{id};
        }
        void Remove(EventToken token) override {
            for (auto& slot : slots) {
                if (slot->id == token.id && slot->alive) {
                    slot->alive = false;
                    hasDead = true;
                    break;
                }
            }
            Compact();
        }
        void Clear() {
            for (auto& slot : slots) slot->alive = false;
            hasDead = true;
            Compact();
        }
        int Count() const {
            int count = 0;
            for (const auto& slot : slots) count += slot->alive ? 1 : 0;
            return count;
        }
        void Compact() {
            if (raising > 0 || !hasDead) return;
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
            hasDead = false;
        }
        void Raise(Args... args) {
            ++raising;
            std::size_t count = slots.size();
            for (std::size_t i = 0; i < count; ++i) {
                Slot* slot = slots[i].get();
                if (slot->alive && slot->handler) slot->handler(args...);
            }
            --raising;
            Compact();
        }
    };

    CoreImpl& Core() {
        if (!_core) _core = std::make_shared<CoreImpl>();
        return *_core;
    }

    std::shared_ptr<CoreImpl> _core;
};

}  // namespace engine
