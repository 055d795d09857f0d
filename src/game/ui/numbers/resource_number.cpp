/*
 * Fills a resource popup with a count, an icon and a colour and starts its animation. ShowNumber
 * takes a popup from GetNumber, SetProperties writes the label and the image, and Animate comes
 * last so that the popup is complete before it moves. Both number forms are written in the
 * invariant culture, so they do not vary with the player's language.
 */
#include <engine/content/schema.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/text/number_culture.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <game/model/format/compact_number_formatter.h>
#include <game/model/format/number_text.h>
#include <game/ui/numbers/resource_number.h>

namespace game::ui {

void ResourceNumber::Describe(engine::Schema<ResourceNumber>& schema) {
    DescribeNumber(schema);
    schema.Field("_image", &ResourceNumber::_image);
}

std::string ResourceNumber::FormatCompact(std::uint64_t count) {
    const engine::NumberCulture invariant = engine::NumberCulture::Invariant();
    // The formatter takes the culture by address, which is why it sits in a local first.
    return model::CompactNumberFormatter::FormatCompact(count, 1, 0, &invariant);
}

std::string ResourceNumber::FormatResourceCount(std::uint64_t count) {
    std::string text = "+" + model::NumberText::Grouped(count, engine::NumberCulture::Invariant());
    // The bound is strict: 999 gives just "+999", while 1000 is the first count with a second
    // form.
    if (count > 999) text += " (" + FormatCompact(count) + ")";
    return text;
}

void ResourceNumber::SetProperties(std::uint64_t count, const engine::Sprite& icon, engine::Color color) {
    // Label and image are checked separately, so a popup that has only one of them still shows
    // that one.
    if (engine::Text* label = _text.TryGet()) {
        label->SetText(FormatResourceCount(count));
        label->SetColor(color);
    }
    if (engine::Image* image = _image.TryGet()) image->SetSprite(icon);
}

void ResourceNumber::ReleaseNumber() {
    if (ResourceNumbersSpawner* spawner = ResourceNumbersSpawner::Instance()) spawner->ReleaseNumber(*this);
}

ResourceNumber& ResourceNumbersSpawner::ShowNumber(engine::Vector2 worldPosition, std::uint64_t resourceCount,
                                                   const engine::Sprite& resourceIcon,
                                                   engine::Color resourceColor) {
    ResourceNumber& number = GetNumber(worldPosition);
    number.SetProperties(resourceCount, resourceIcon, resourceColor);
    number.Animate();
    return number;
}

} // namespace game::ui
