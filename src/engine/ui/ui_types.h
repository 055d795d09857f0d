// The interface types that content can author: canvases, rectangles, groups,
// masks, graphics, layout, the event system, controls and the touch sticks,
// with their enums and records.
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the interface types; raises ArgumentError when one of them is registered already.
void RegisterUiTypes(ContentRegistry& registry);

} // namespace engine
