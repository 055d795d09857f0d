/*
 * Collects content errors without duplicates and turns them into text for a caller or the log.
 * Text and Log follow the order the errors are in, so Sort has to run first where file order
 * matters.
 */
#include <algorithm>

#include <engine/content/content_errors.h>
#include <engine/core/log.h>

namespace engine {

std::string ContentError::Text() const {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text += ": ";
    if (!field.empty()) text += field + ": ";
    return text + message;
}

void ContentErrors::Add(ContentError error) {
    // Equal means the same file, line, field and message; two messages about one field both stay.
    if (std::find(_errors.begin(), _errors.end(), error) != _errors.end()) return;
    _errors.push_back(std::move(error));
}

void ContentErrors::Sort() {
    // Indices keep the order of errors on one line (std::stable_sort needs a deprecated buffer here).
    std::vector<std::size_t> order(_errors.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Equal file and line fall back to the index: errors 0 and 2 on one line stay in that order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const ContentError& x = _errors[a];
        const ContentError& y = _errors[b];
        if (x.file != y.file) return x.file < y.file;
        return x.line != y.line ? x.line < y.line : a < b;
    });
    std::vector<ContentError> sorted;
    sorted.reserve(_errors.size());
    // Moved only after sorting, because the comparison reads the originals.
    for (std::size_t index : order)
        sorted.push_back(std::move(_errors[index]));
    _errors = std::move(sorted);
}

std::string ContentErrors::Text() const {
    std::string text;
    for (const ContentError& error : _errors)
        text += error.Text() + "\n";
    return text;
}

void ContentErrors::Log() const {
    for (const ContentError& error : _errors)
        engine::Log::Error(error.Text(), "content");
}

} // namespace engine
