// The text types that content can author: the data asset Font (font_asset.h),
// the record TextStyle and the enums HorizontalAlignment and VerticalAlignment
// by their value names. LocalizedString fields need no registration
// (localized_string.h).
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the text types; raises ArgumentError when one of them is registered already.
void RegisterTextTypes(ContentRegistry& registry);

} // namespace engine
