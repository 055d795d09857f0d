/*
 * Gives DataAsset's virtual destructor its one definition, with default behaviour.
 */
#include <engine/scene/data_asset.h>

namespace engine {

DataAsset::~DataAsset() = default;

} // namespace engine
