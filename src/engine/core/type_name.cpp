/*
 * Turns the compiler's type names into readable ones, with or without their leading namespaces.
 */
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include <engine/core/type_name.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must go back through free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // Drop namespaces, but not the ones inside template arguments.
    std::size_t depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // Each :: outside angle brackets moves the start past it: a::B<c::D> becomes B<c::D>.
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

} // namespace engine
