// One picture of every sprite of every atlas, labelled, for looking over the art.
#pragma once

#include <span>

#include <tools/bake/atlas.h>
#include <tools/bake/image.h>

namespace tools::bake {

/// Each atlas under a heading, its sprites at their baked size on a checker
/// (to show transparency) with their names beneath; a cross marks each pivot
/// and dashed lines mark slice borders.
Image DrawReviewSheet(std::span<const Atlas> atlases);

} // namespace tools::bake
