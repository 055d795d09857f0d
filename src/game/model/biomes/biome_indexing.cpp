/*
 * Gives rooms and biomes bounds-checked access by index: both operators share one helper, which
 * raises engine::IndexOutOfRangeError for a negative or too large index, so an empty list rejects
 * every index.
 */
#include <engine/core/errors.h>
#include <game/model/biomes/biomes_collection.h>

namespace game::model {
namespace {

template <class T>
const T& At(const std::vector<T>& elements, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) throw engine::IndexOutOfRangeError();
    return elements[static_cast<std::size_t>(index)];
}

} // namespace

const LevelConfig& BiomeConfig::operator[](std::int32_t index) const {
    return At(_levelConfigs, index);
}

const BiomeConfig& BiomesCollection::operator[](std::int32_t index) const {
    return At(_biomeConfigs, index);
}

} // namespace game::model
