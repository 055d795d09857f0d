// The biome selection's preview: the selected biome's picture and the rows of
// its previewed enemies, with the elements that a panel lacks built at run time.
#include <string>

#include <engine/content/schema.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/model/biomes/biome_config.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>

namespace game::flow {

namespace {

// A narrower panel is widened to this before missing elements are placed.
constexpr float MINIMUM_PANEL_WIDTH = 760.f;
const engine::Color TEXT_COLOR{95.f / 255.f, 61.f / 255.f, 45.f / 255.f, 1.f};
const engine::Color WHITE{1.f, 1.f, 1.f, 1.f};

/// A centred rectangle under the parent, in the parent's layer.
engine::RectTransform& MakeRect(const char* name, engine::SceneObject& parent, engine::Vector2 position,
                                engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    object.SetLayer(parent.Layer());
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the centre, so the positions passed in are offsets from the
    // parent's middle.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& MakeImage(const char* name, engine::SceneObject& parent, engine::Vector2 position,
                         engine::Vector2 size) {
    // Starts without a sprite; RefreshPreview or SetSlot supplies it later.
    engine::Image& image = MakeRect(name, parent, position, size).Object().AddComponent<engine::Image>();
    image.SetPreserveAspect(true);
    image.SetColor(WHITE);
    return image;
}

engine::Text& MakeText(const char* name, engine::SceneObject& parent, engine::Vector2 position,
                       engine::Vector2 size, float fontSize, std::string text) {
    engine::Text& label = MakeRect(name, parent, position, size).Object().AddComponent<engine::Text>();
    // This is a copy: the label changes only when the style is set back.
    engine::TextStyle style = label.Style();
    style.size = fontSize;
    style.horizontal = engine::HorizontalAlignment::Left;
    style.vertical = engine::VerticalAlignment::Middle;
    label.SetStyle(style);
    label.SetColor(TEXT_COLOR);
    // Keeps the label from catching pointer presses meant for what lies beneath it.
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

} // namespace

void BiomeSelection::EnemyPreviewSlot::Describe(engine::Schema<EnemyPreviewSlot>& schema) {
    schema.Field("Icon", &EnemyPreviewSlot::Icon);
    schema.Field("Name", &EnemyPreviewSlot::Name);
}

void BiomeSelection::EnemyPreviewSlot::SetActive(bool active) const {
    const engine::Component* part = Icon.TryGet();
    if (!part) part = Name.TryGet();
    if (!part) return;
    // Switching the parent takes icon and name together, which requires both to sit in the same
    // row, as EnsureSlot builds them.
    if (engine::SceneObject* row = part->Object().Parent()) row->SetActive(active);
}

void BiomeSelection::RefreshPreview() {
    const GameManager* game = GameManager::Instance();
    // Without a game manager or a save handler nothing is touched, and the preview stays as it
    // was.
    if (!game || !model::SaveDataHandler::Instance()) return;
    // Elements can be missing or destroyed since OnCreate, so they are checked again on each
    // refresh.
    EnsurePreviewUi();

    const model::BiomesCollection& biomes = game->BiomesConfig();
    engine::Image* image = _biomePreviewImage.TryGet();
    // SetSelectedBiome stores its value unchecked, so the index is tested before it reaches the
    // list. One out of range blanks the picture and hides the rows.
    if (_selectedBiome < 0 || _selectedBiome >= biomes.Count()) {
        if (image) image->SetEnabled(false);
        for (std::int32_t slot = 0; slot < EnemyPreviewSlotCount; ++slot)
            SetSlot(slot, nullptr, false);
        return;
    }
    const model::BiomeConfig& biome = biomes[_selectedBiome];
    if (image) {
        image->SetSprite(biome.selectionPreviewImage);
        image->SetColor(WHITE);
        // Written on each refresh, since an earlier selection without a picture may have disabled
        // the image.
        image->SetEnabled(static_cast<bool>(biome.selectionPreviewImage));
    }
    // Has to come before the loop, which reads each slot's floor from the buffer.
    FillEnemyIntroFloors(biome);
    const model::SaveData& save = model::SaveDataHandler::Instance()->data;
    for (std::size_t slot = 0; slot < _enemyIntroFloorBuffer.size(); ++slot) {
        // A biome may list fewer enemies than there are slots; the surplus slots get null and
        // their rows are hidden. Entries past the third are not shown.
        const model::ContentDefinition* enemy = slot < biome.selectionPreviewEnemies.size()
                                                    ? biome.selectionPreviewEnemies[slot].TryGet()
                                                    : nullptr;
        const bool revealed =
            model::SaveDataExtensions::IsEnemyRevealed(save, enemy, _enemyIntroFloorBuffer[slot]);
        SetSlot(static_cast<std::int32_t>(slot), enemy, revealed);
    }
}

void BiomeSelection::FillEnemyIntroFloors(const model::BiomeConfig& biome) {
    // The buffer is reused between refreshes, so the previous biome's floors must be wiped first.
    _enemyIntroFloorBuffer.fill(-1);
    const auto& previewed = biome.selectionPreviewEnemies;
    const std::size_t slots = std::min(_enemyIntroFloorBuffer.size(), previewed.size());
    std::int32_t floor = 0;
    // Rooms are counted from 1 in list order, and each slot keeps the first room that holds its
    // enemy. If the first previewed enemy spawns in rooms 2 and 4 and the second in none, the
    // buffer ends as 2, -1, -1.
    for (const model::LevelConfig& room : biome) {
        ++floor;
        for (const model::EnemySpawnEntry& entry : room.Enemies()) {
            // The search goes on after a match, so an enemy previewed twice fills both of its
            // slots.
            for (std::size_t slot = 0; slot < slots; ++slot) {
                if (_enemyIntroFloorBuffer[slot] < 1 && entry.enemy == previewed[slot])
                    _enemyIntroFloorBuffer[slot] = floor;
            }
        }
    }
}

void BiomeSelection::SetSlot(std::int32_t slot, const model::ContentDefinition* enemy, bool revealed) {
    // The list can be shorter than three: EnsurePreviewUi returns before resizing it when the
    // panel has no rectangle.
    if (slot < 0 || static_cast<std::size_t>(slot) >= _enemyPreviewSlots.size()) return;
    const EnemyPreviewSlot& entry = _enemyPreviewSlots[static_cast<std::size_t>(slot)];
    // Comes before the null test, so that a slot without an enemy hides the row it showed earlier.
    entry.SetActive(enemy != nullptr);
    if (!enemy) return;
    if (engine::Image* icon = entry.Icon.TryGet()) {
        icon->SetSprite(enemy->Icon());
        // A hidden enemy keeps its picture and only the tint changes; the default opaque black
        // leaves a silhouette.
        icon->SetColor(revealed ? WHITE : _hiddenEnemyIconColor);
        icon->SetEnabled(static_cast<bool>(enemy->Icon()));
    }
    engine::Text* name = entry.Name.TryGet();
    if (!name) return;
    // The display name is read from EnemyData. A revealed definition of another type gets an empty
    // name, and a hidden one the placeholder.
    const auto* data = dynamic_cast<const combat::EnemyData*>(enemy);
    if (revealed && data) {
        name->SetLocalized(data->DisplayName());
    } else {
        name->SetText(revealed ? std::string() : _hiddenEnemyName);
    }
}

void BiomeSelection::EnsurePreviewUi() {
    const bool slotsReady = _enemyPreviewSlots.size() == EnemyPreviewSlotCount &&
                            std::ranges::all_of(_enemyPreviewSlots, &EnemyPreviewSlot::IsValid);
    // Complete references end the call here, so repeated refreshes build nothing and leave the
    // panel's layout alone.
    if (_biomePreviewImage && slotsReady) return;
    engine::RectTransform* own = GetComponent<engine::RectTransform>();
    if (!own) return;
    if (own->Size().x < MINIMUM_PANEL_WIDTH)
        own->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, MINIMUM_PANEL_WIDTH);

    engine::SceneObject* preview = Object().FindChild("Biome Preview");
    if (!preview) {
        // The new column spans x from -295 to -125 around the panel's centre, within the 380 that
        // half the minimum width gives. The toggles are moved aside only when the column is
        // created, so a panel that already has one keeps its toggle position.
        preview = &MakeRect("Biome Preview", Object(), {-210.f, -55.f}, {170.f, 305.f}).Object();
        if (engine::SceneObject* toggles = Object().FindChild("Toggle Group")) {
            if (auto* rect = toggles->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({105.f, rect->AnchoredPosition().y});
        }
    }
    if (!_biomePreviewImage)
        _biomePreviewImage = engine::Ref<engine::Image>(
            &MakeImage("Biome Preview Image", *preview, {0.f, 85.f}, {150.f, 95.f}));
    const engine::SceneObject* header = preview->FindChild("Bestiary");
    if (!header || !header->GetComponent<engine::Text>())
        MakeText("Bestiary", *preview, {0.f, 15.f}, {160.f, 32.f}, 24.f, "Bestiary");

    // EnsureSlot indexes the list without a check, so it must have exactly three entries first.
    // Replacing it drops the old references, and the rows are then found again by name or built.
    if (_enemyPreviewSlots.size() != EnemyPreviewSlotCount)
        _enemyPreviewSlots = std::vector<EnemyPreviewSlot>(EnemyPreviewSlotCount);
    if (auto* previewRect = preview->GetComponent<engine::RectTransform>()) {
        for (std::int32_t slot = 0; slot < EnemyPreviewSlotCount; ++slot)
            EnsureSlot(slot, *previewRect);
    }
}

void BiomeSelection::EnsureSlot(std::int32_t slot, engine::RectTransform& preview) {
    EnemyPreviewSlot& entry = _enemyPreviewSlots[static_cast<std::size_t>(slot)];
    if (entry.IsValid()) return;
    const std::string name = "Enemy Slot " + std::to_string(slot + 1);
    // Names count from 1, so slot 0 looks for "Enemy Slot 1". An existing row is reused where it
    // stands.
    engine::SceneObject* row = preview.Object().FindChild(name);
    if (!row)
        row = &MakeRect(name.c_str(), preview.Object(), {0.f, -42.f * static_cast<float>(slot) - 28.f},
                        {160.f, 34.f})
                   .Object();

    engine::SceneObject* icon = row->FindChild("Icon");
    engine::Image* iconImage = icon ? icon->GetComponent<engine::Image>() : nullptr;
    // A child with the right name but no image does not count: a new one is added beside it. The
    // name below follows the same rule.
    if (!iconImage) iconImage = &MakeImage("Icon", *row, {-61.f, 0.f}, {28.f, 28.f});
    engine::SceneObject* label = row->FindChild("Name");
    engine::Text* nameText = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!nameText) nameText = &MakeText("Name", *row, {23.f, 0.f}, {110.f, 30.f}, 18.f, _hiddenEnemyName);
    // Both references are replaced even if one was still alive, so that icon and name come from
    // the same row.
    entry.Icon = engine::Ref<engine::Image>(iconImage);
    entry.Name = engine::Ref<engine::Text>(nameText);
}

} // namespace game::flow
