// The one error of the art baker: what went wrong, led by the file it concerns.
#pragma once

#include <stdexcept>

namespace tools::bake {

/// A source that cannot be baked (unreadable, malformed, or breaking a rule of
/// the atlas format). The message names the file and the reason; one error may
/// carry the reasons of several files, a line each.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tools::bake
