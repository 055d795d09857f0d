/*
 * Makes the text types known to the content system: the two alignment enums, the TextStyle record
 * and the Font data asset. Describe lists the style's fields by name, and RegisterTextTypes adds
 * the types to a registry.
 */
#include <engine/content/content_registry.h>
#include <engine/text/font_asset.h>
#include <engine/text/text_style.h>
#include <engine/text/text_types.h>

namespace engine {

// The strings are the names under which content sets the fields, so they have to stay as they are
// when a member is renamed. A field added to TextStyle needs a line here as well.
void TextStyle::Describe(Schema<TextStyle>& schema) {
    schema.Field("size", &TextStyle::size).AtLeast(0.f);
    schema.Field("autoSize", &TextStyle::autoSize);
    schema.Field("minSize", &TextStyle::minSize).AtLeast(0.f);
    schema.Field("maxSize", &TextStyle::maxSize).AtLeast(0.f);
    schema.Field("wrap", &TextStyle::wrap);
    schema.Field("horizontal", &TextStyle::horizontal);
    schema.Field("vertical", &TextStyle::vertical);
    schema.Field("color", &TextStyle::color);
    // Only the lower bound is declared; MAX_OUTLINE_WIDTH is not enforced here.
    schema.Field("outlineWidth", &TextStyle::outlineWidth).AtLeast(0.f);
    schema.Field("outlineColor", &TextStyle::outlineColor);
}

void RegisterTextTypes(ContentRegistry& registry) {
    registry.AddEnum<HorizontalAlignment>("HorizontalAlignment", {{"Left", HorizontalAlignment::Left},
                                                                  {"Center", HorizontalAlignment::Center},
                                                                  {"Right", HorizontalAlignment::Right}});
    registry.AddEnum<VerticalAlignment>("VerticalAlignment", {{"Top", VerticalAlignment::Top},
                                                              {"Middle", VerticalAlignment::Middle},
                                                              {"Bottom", VerticalAlignment::Bottom}});
    registry.AddRecord<TextStyle>("TextStyle");
    registry.AddDataAsset<FontAsset>("Font");
}

} // namespace engine
