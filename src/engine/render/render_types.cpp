/*
 * Registers the drawing types with the content registry, each under the text name that content
 * files use for it. It is one straight run of calls on the registry passed in, and keeps no state
 * of its own.
 */
#include <engine/content/content_registry.h>
#include <engine/render/bloom.h>
#include <engine/render/camera.h>
#include <engine/render/light.h>
#include <engine/render/material_asset.h>
#include <engine/render/render_types.h>
#include <engine/render/sprite_mask.h>
#include <engine/render/sprite_renderer.h>

namespace engine {

void RegisterRenderTypes(ContentRegistry& registry) {
    // Each pair ties the text that content holds to an enumerator. A new enumerator needs a pair
    // here before content can name it, and changing a string breaks content written with the old
    // one.
    registry.AddEnum<BlendMode>("BlendMode", {{"Alpha", BlendMode::Alpha},
                                              {"Premultiplied", BlendMode::Premultiplied},
                                              {"Additive", BlendMode::Additive},
                                              {"Multiply", BlendMode::Multiply},
                                              {"Opaque", BlendMode::Opaque}});
    registry.AddEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple},
                                                        {"Sliced", SpriteDrawMode::Sliced},
                                                        {"Tiled", SpriteDrawMode::Tiled}});
    registry.AddEnum<MaskInteraction>("MaskInteraction",
                                      {{"None", MaskInteraction::None},
                                       {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
                                       {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}});
    registry.AddEnum<LightKind>("LightKind", {{"Global", LightKind::Global}, {"Point", LightKind::Point}});
    registry.AddRecord<MaterialProperty>("MaterialProperty");
    // The content name is "Material" although the C++ type is MaterialAsset: content authors the
    // asset, while the class Material is what renderers draw with.
    registry.AddDataAsset<MaterialAsset>("Material");
    registry.AddComponent<Camera>("Camera");
    registry.AddComponent<SpriteRenderer>("SpriteRenderer");
    registry.AddComponent<SpriteMask>("SpriteMask");
    registry.AddComponent<Light>("Light");
    registry.AddComponent<Bloom>("Bloom");
}

} // namespace engine
