// FloatingNumbersSpawner<T>: the pool and spawner of one kind of popup. Popups
// are clones of the template, made as children of the spawner and kept there
// while they wait; a get activates one and a release deactivates it. The pool
// starts with room for `defaultCapacity` waiting popups and keeps at most
// MAXIMUM_POOLED: a release beyond that destroys the popup. Releasing a popup
// that is already waiting is a misuse (InvalidOperationError).
//
// Each kind has one spawner singleton: the first one created registers itself
// and builds its pool; a later one destroys its own object and builds nothing.
//
//   components:
//     DamageNumberSpawner: { _template: ui/numbers/damage_number, defaultCapacity: 100 }
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_object.h>

namespace game::ui {

template <class T>
class FloatingNumbersSpawner : public engine::Component {
public:
    static constexpr std::int32_t DEFAULT_CAPACITY = 100;
    static constexpr std::size_t MAXIMUM_POOLED = 10000;

    /// A popup from the pool (active) at (x, y, 0); it does not animate yet.
    T& GetNumber(engine::Vector2 worldPosition) {
        T& number = Take();
        number.Transform().SetPosition({worldPosition.x, worldPosition.y, 0.f});
        return number;
    }
    /// GetNumber, then its default animation.
    T& ShowNumber(engine::Vector2 worldPosition) {
        T& number = GetNumber(worldPosition);
        number.Animate();
        return number;
    }
    /// Moves the popup back under the spawner (world pose not kept) and into the pool.
    void ReleaseNumber(T& number) {
        if (number.Object().IsDestroyRequested()) return;
        // A second release is misuse: refused before the popup is moved.
        const engine::Ref<T> ref(number);
        if (std::find(_inactive.begin(), _inactive.end(), ref) != _inactive.end())
            throw engine::InvalidOperationError("The popup was released to its pool already.");
        number.Object().SetParent(&Object(), false);
        number.Object().SetActive(false);
        if (_inactive.size() >= MAXIMUM_POOLED) {
            engine::Destroy(number.Object());
            return;
        }
        _inactive.push_back(ref);
    }

    /// Popups waiting in the pool.
    std::size_t CountInactive() const noexcept { return _inactive.size(); }

protected:
    FloatingNumbersSpawner() = default;

    template <class S>
    static void DescribeSpawner(engine::Schema<S>& schema) {
        schema.Field("_template", &FloatingNumbersSpawner::_template);
        schema.Field("defaultCapacity", &FloatingNumbersSpawner::defaultCapacity).AtLeast(0);
    }

    /// Builds the pool; the singletons call it once they have registered.
    void InitPools() { _inactive.reserve(static_cast<std::size_t>(std::max(0, defaultCapacity))); }

    /// A waiting popup, or a new clone under the spawner; made active either way.
    T& Take() {
        while (!_inactive.empty()) {
            const engine::Ref<T> candidate = _inactive.back();
            _inactive.pop_back();
            T* number = candidate.TryGet();
            if (!number || number->Object().IsDestroyRequested()) continue;
            number->Object().SetActive(true);
            return *number;
        }
        if (!_template) throw engine::NullReferenceError("A popup spawner needs a template.");
        T& clone = engine::Instantiate(_template, engine::Placement::Under(Transform()));
        // Room for every popup made to wait at once, taken now: a release never allocates.
        const std::size_t made = std::min(++_made, MAXIMUM_POOLED);
        if (_inactive.capacity() < made) _inactive.reserve(std::max(made, 2 * _inactive.capacity()));
        clone.Object().SetActive(true);
        return clone;
    }

    /// Makes `instance` the kind's instance when none is set; otherwise destroys this spawner's
    /// object and reports false.
    template <class S>
    bool RegisterFirst(engine::Static<engine::Ref<S>>& instance, S& self) {
        if (!engine::ClaimFirstInstance(instance, self)) return false;
        InitPools();
        return true;
    }

    engine::TemplateRef<T> _template;
    std::int32_t defaultCapacity = DEFAULT_CAPACITY;

private:
    std::vector<engine::Ref<T>> _inactive;
    std::size_t _made = 0; ///< Popups cloned so far.
};

} // namespace game::ui
