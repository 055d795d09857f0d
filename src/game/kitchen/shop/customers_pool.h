// CustomersPool: the scene's pool of shop customers, one sub-pool per customer
// template. It stands on the line's object, so the customers it hands out live
// in the line's local space. The pool created last is the Instance.
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/pooling/multi_pool.h>
#include <game/kitchen/shop/customer.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::kitchen {

class CustomersPool final : public foundation::MultiPool<Customer> {
public:
    static void Describe(engine::Schema<CustomersPool>&) {}

    /// None before any pool exists and after the latest one is gone.
    static CustomersPool* Instance() noexcept { return s_instance.Get().TryGet(); }

protected:
    void OnCreate() override {
        MultiPool::OnCreate();
        s_instance = engine::Ref<CustomersPool>(this);
    }

private:
    inline static engine::Static<engine::Ref<CustomersPool>> s_instance;
};

} // namespace game::kitchen
