#pragma once
// The base of every pooled product. A product gives itself back with Destroy: its tweens are killed
// and whoever made it (subscribed to ReturnedToFactory) pools or destroys it. A product that no
// factory made, or that was given back already, is left alone.
#include "foundation/factories/IBaseFactoryProduct.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/Tween.h"

template <class T>
class BaseFactoryProduct : public engine::Behaviour, public IBaseFactoryProduct {
public:
    engine::Event<T*> ReturnedToFactory;
    engine::Event<T*> Unloaded;

    void Destroy() override {
        KillTweens();
        if (ReturnedToFactory.HasSubscribers()) ReturnedToFactory.Raise(Self());
    }

    void Unload() override {
        KillTweens();
        if (Unloaded.HasSubscribers()) Unloaded.Raise(Self());
    }

    // Gives the product back after `delay` seconds of game time, or at once when its object is not
    // active. The wait belongs to the product: deactivating it (by an earlier return, say) drops it.
    void DestroyWithDelay(float delay) {
        if (!gameObject()->activeInHierarchy()) {
            Destroy();
            return;
        }
        engine::StartCoroutine(this, DestroyAfter(engine::Ref<BaseFactoryProduct>(this), delay));
    }
    // The same as DestroyWithDelay, game time included: callers count on products of a paused game
    // staying where they are.
    void DestroyWithRealtimeDelay(float delay) { DestroyWithDelay(delay); }

    engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }

private:
    T* Self() { return static_cast<T*>(this); }

    void KillTweens() { engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(this))); }

    static engine::Routine DestroyAfter(engine::Ref<BaseFactoryProduct> product, float delay) {
        co_yield engine::WaitForSeconds(delay);
        if (product) product->Destroy();
    }
};
