// Layout runs only when something changed. A change (a rectangle's size, an
// element enabled or disabled, a text's string, a layout setting, children
// added, removed or reordered under a group) marks the element; marking walks
// up through the layout groups above it to the topmost one, the layout root,
// and queues it. Before input is handled and again before drawing, each
// queued root is laid out: widths first (every element's inputs bottom up,
// then the controllers top down, self controllers before groups), then
// heights the same way, so that heights may depend on widths (wrapped text).
#pragma once

namespace engine {

class RectTransform;

namespace LayoutRebuilder {
/// Queues the layout root above (or at) the element, when there is one.
void MarkLayoutForRebuild(RectTransform& rect);
/// Lays out the element's subtree now (the element as the root).
void ForceRebuildLayoutImmediate(RectTransform& rect);
} // namespace LayoutRebuilder

} // namespace engine
