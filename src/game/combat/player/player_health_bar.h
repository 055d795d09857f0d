// PlayerHealthBar: the head-up row of heart icons, one per heart the cook can
// have (stat player.health), full for the hearts left and empty for the rest.
// It rebuilds the row at each run start and stats change and refreshes it on
// every change of the hearts, also while its panel is hidden.
//
//   components:
//     PlayerHealthBar: { _heartsContainer: Hearts, _heartPrefab: ui/heart, _heartFull: ui/heart_full,
//     _heartEmpty: ui/heart_empty }
#pragma once

#include <vector>

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/ui/graphics/image.h>

namespace engine {
class HorizontalLayoutGroup;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class PlayerHealthBar final : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerHealthBar>& schema);

    void StartRun();
    void SyncToCurrentStats();
    /// One icon per heart the cook can have; the first rebuild clears the authored layout.
    void RebuildHearts();
    /// Full icons for the hearts left, empty ones after them; nothing without a hub or hearts.
    void RefreshHearts();

    std::size_t HeartCount() const noexcept { return _hearts.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::HorizontalLayoutGroup> _heartsContainer;
    engine::TemplateRef<engine::Image> _heartPrefab;
    engine::Sprite _heartFull;
    engine::Sprite _heartEmpty;
    std::vector<engine::Ref<engine::Image>> _hearts;
};

} // namespace game::combat
