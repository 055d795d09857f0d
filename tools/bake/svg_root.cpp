/*
 * Reads an attribute from the root element of an SVG file and parses the text of a border list.
 * RootAttribute runs GLib's markup parser just until the first start tag, where the callback
 * stores the value and stops the parse with an error of its own. What follows the root tag is
 * therefore not checked here.
 */
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <glib.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/svg_root.h>

namespace tools::bake {
namespace {

// `seen` tells a root without the attribute, which is a valid result, from a file without a root.
// `name` is borrowed from the caller for the length of the parse.
struct RootSearch {
    const std::string* name = nullptr;
    std::optional<std::string> value;
    bool seen = false;
};

// Reads only the first element's attributes, then stops the parse.
void OnStartElement(GMarkupParseContext*, const gchar*, const gchar** names, const gchar** values,
                    gpointer data, GError** error) {
    auto& search = *static_cast<RootSearch*>(data);
    for (int i = 0; names[i]; ++i) {
        if (*search.name == names[i]) search.value = values[i];
    }
    search.seen = true;
    // Setting an error is how a GMarkup callback ends the parse, so one is set on success as well.
    g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "root element read");
}

} // namespace

std::optional<std::string> RootAttribute(const std::filesystem::path& file, const std::string& name) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(fmt::format("{}: cannot be read", file.string()));
    const std::string content{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw BakeError(fmt::format("{}: cannot be read", file.string()));

    GMarkupParser parser{};
    parser.start_element = OnStartElement;
    RootSearch search;
    search.name = &name;
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_PREFIX_ERROR_POSITION, &search, nullptr);
    GError* error = nullptr;
    g_markup_parse_context_parse(context, content.data(), static_cast<gssize>(content.size()), &error);
    g_markup_parse_context_free(context);
    // Copied before the error is freed. An empty file sets no error and gets the fallback text.
    std::string reason = error && !search.seen ? error->message : "it has no root element";
    if (error) g_error_free(error);
    // `seen` decides, not `error`, which is set either way.
    if (!search.seen) throw BakeError(fmt::format("{}: {}", file.string(), reason));
    return search.value;
}

// Takes exactly four finite numbers, separated by runs of blanks or commas, so "8, 8 8,8" passes.
// Negative values pass as well; LayOutSprite rejects those.
Borders ParseBorders(const std::string& file, const std::string& text) {
    Borders borders{};
    std::size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    const auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    while (true) {
        while (at != end && separator(*at))
            ++at;
        if (at == end) break;
        double value = 0;
        const auto [next, failure] = std::from_chars(at, end, value);
        // from_chars accepts "inf" and "nan" and stops quietly at the "px" of "4px", so both need
        // a test. The count test keeps a fifth number from being written past the array.
        if (failure != std::errc() || !std::isfinite(value) || (next != end && !separator(*next)) ||
            count == borders.size()) {
            // A count of 5 can never equal the size, so even a bad fifth item after four good
            // numbers reaches the throw below.
            count = borders.size() + 1;
            break;
        }
        borders[count++] = value;
        at = next;
    }
    if (count != borders.size()) {
        throw BakeError(
            fmt::format("{}: data-border \"{}\" is not four numbers \"left bottom right top\"", file, text));
    }
    return borders;
}

} // namespace tools::bake
