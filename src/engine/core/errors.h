// The errors that misuse of the engine and its containers raises. Expected
// failures (a missing file, unreadable content) are logged instead.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A required argument was missing. Its standard text is "Value cannot be null.".
class ArgumentNullError : public ArgumentError {
public:
    ArgumentNullError()
        : ArgumentError("Value cannot be null.") {}
    explicit ArgumentNullError(const std::string& parameter)
        : ArgumentError("Value cannot be null. (Parameter '" + parameter + "')") {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    ArgumentOutOfRangeError()
        : ArgumentError("Specified argument was out of the range of valid values.") {}
    using ArgumentError::ArgumentError;
};

class IndexOutOfRangeError : public Error {
public:
    IndexOutOfRangeError()
        : Error("Index was outside the bounds of the array.") {}
    using Error::Error;
};

class NullReferenceError : public Error {
public:
    NullReferenceError()
        : Error("Object reference not set to an instance of an object.") {}
    using Error::Error;
};

/// Raised when a reference to a destroyed scene object, component or asset is used.
class DeadReferenceError : public NullReferenceError {
public:
    using NullReferenceError::NullReferenceError;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    NotSupportedError()
        : Error("Specified method is not supported.") {}
    using Error::Error;
};

class OverflowError : public Error {
public:
    OverflowError()
        : Error("Arithmetic operation resulted in an overflow.") {}
    using Error::Error;
};

} // namespace engine
