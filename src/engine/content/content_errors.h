// The errors found in content: each with its file, line and field, all of them
// collected so that one load reports everything that is wrong at once.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct ContentError {
    std::string file;  ///< As the library was given it: "content/templates/props/torch.yaml".
    int line = 0;      ///< 1-based; 0 when the error concerns the whole file.
    std::string field; ///< "Torch.recoverTime"; empty when no field is concerned.
    std::string message;

    /// "content/templates/props/torch.yaml:12: Torch.recoverTime: expected a number, got "soon"".
    std::string Text() const;
    friend bool operator==(const ContentError&, const ContentError&) = default;
};

class ContentErrors {
public:
    /// Adds an error; one that was reported already (a template read through several others) is kept once.
    void Add(ContentError error);
    void Add(std::string file, int line, std::string field, std::string message) {
        Add(ContentError{std::move(file), line, std::move(field), std::move(message)});
    }

    bool IsEmpty() const noexcept { return _errors.empty(); }
    std::size_t Count() const noexcept { return _errors.size(); }
    std::span<const ContentError> All() const noexcept { return _errors; }

    /// Sorts by file, then line, keeping the order of errors on one line.
    void Sort();
    /// Every error's text, one a line.
    std::string Text() const;
    /// Logs every error as an error of the engine's log.
    void Log() const;

private:
    std::vector<ContentError> _errors;
};

} // namespace engine
