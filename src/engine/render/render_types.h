// The drawing types that content can author: the components Camera,
// SpriteRenderer, SpriteMask, Light and Bloom, the data asset Material (with
// its MaterialProperty records) and the enums BlendMode, SpriteDrawMode,
// MaskInteraction and LightKind by their value names.
#pragma once

namespace engine {

class ContentRegistry;

void RegisterRenderTypes(ContentRegistry& registry);

} // namespace engine
