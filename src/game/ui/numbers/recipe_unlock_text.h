// The "New recipe!" notice that rises above the cook when a recipe reward
// unlocks the next recipe, in the words of the spawner's `_unlockText` entry
// (the English constant when none is authored). A notice whose spawner is gone
// when it ends destroys itself.
//
//   RecipeUnlockTextSpawner::Instance()->ShowAbovePlayer();
#pragma once

#include <string>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/text/localized_string.h>
#include <game/ui/numbers/floating_number.h>
#include <game/ui/numbers/floating_numbers_spawner.h>

namespace game::ui {

class RecipeUnlockFloatingText final : public FloatingNumber {
public:
    static void Describe(engine::Schema<RecipeUnlockFloatingText>& schema) { DescribeNumber(schema); }

    void SetText(const std::string& text);
    void ReleaseNumber() override;
};

class RecipeUnlockTextSpawner final : public FloatingNumbersSpawner<RecipeUnlockFloatingText> {
public:
    static constexpr const char* DefaultUnlockText = "New recipe!";

    static void Describe(engine::Schema<RecipeUnlockTextSpawner>& schema);

    static RecipeUnlockTextSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// The notice's words in the selected language.
    std::string UnlockText() const;
    /// The notice at the cook plus the offset; none without a cook.
    RecipeUnlockFloatingText* ShowAbovePlayer();
    RecipeUnlockFloatingText& ShowText(engine::Vector2 worldPosition, const std::string& text);

protected:
    void OnCreate() override { RegisterFirst(s_instance, *this); }

private:
    engine::Vector2 _spawnOffset{0.f, 1.75f}; ///< World units above the cook's feet.
    engine::LocalizedString _unlockText;

    inline static engine::Static<engine::Ref<RecipeUnlockTextSpawner>> s_instance;
};

} // namespace game::ui
