#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable name of a type, without its namespaces ("BasicEnemy").
std::string ShortTypeName(const std::type_info& type);
/// The readable, fully qualified name of a type ("game::combat::BasicEnemy").
std::string TypeName(const std::type_info& type);

} // namespace engine
