/*
 * Converts identifiers to and from JSON strings, and rewrites whole JSON texts so that identifier
 * values lose or gain their quotation marks. Dump lets the library write its text first and then
 * unquotes; Parse quotes first, so the library is handed quoted identifiers. Both passes scan once
 * from left to right, copy what they don't recognise unchanged, and step over strings with
 * FindStringEnd, so brackets or digits inside a longer string are never taken for structure or
 * tokens.
 */
#include <game/model/content/content_id_json.h>

namespace game::model {
namespace {

bool IsBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Characters that end a bare token (a number, a literal or an identifier).
bool EndsToken(char c) noexcept {
    return IsBlank(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

struct StringSpan {
    std::size_t end = 0;     ///< Just past the closing quote, or the text's end.
    bool terminated = false; ///< An unterminated string is left for the parser to report.
};

// `start` is the index of the opening quote. For "a\"b" at index 0 the escaped quote at 3 is
// skipped and the end is 6.
StringSpan FindStringEnd(std::string_view text, std::size_t start) noexcept {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return {i + 1, true};
        }
    }
    return {text.size(), false};
}

// A string is a key when the next character that isn't blank is a colon; at the end of the text it
// is a value.
bool IsKey(std::string_view text, std::size_t afterString) noexcept {
    std::size_t i = afterString;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i < text.size() && text[i] == ':';
}

} // namespace

foundation::JsonValue ToJson(const ContentId& id) {
    return foundation::JsonValue(id.ToString());
}

// `id` is assigned last, so it keeps its old value when an error is raised.
void FromJson(foundation::JsonView view, ContentId& id) {
    if (view.Kind() != foundation::JsonKind::String) {
        throw foundation::JsonError("expected an identifier of 32 hexadecimal digits");
    }
    const std::optional<ContentId> parsed = ContentId::Parse(view.As<std::string>());
    if (!parsed)
        throw foundation::JsonError("expected an identifier of 32 hexadecimal digits, found a string");
    id = *parsed;
}

namespace ContentIdJson {

std::string UnquoteIdentifiers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const auto [end, terminated] = FindStringEnd(text, i);
        // Drops both quotes: with i = 0 and end = 34 the inside is 32 characters. An unterminated
        // string may be a lone quote, where end - i - 2 would wrap below zero, hence the empty
        // view.
        const std::string_view inside = terminated ? text.substr(i + 1, end - i - 2) : std::string_view();
        if (terminated && ContentId::IsText(inside) && !IsKey(text, end)) {
            out += inside;
        } else {
            out += text.substr(i, end - i);
        }
        i = end;
    }
    return out;
}

std::string QuoteBareIdentifiers(std::string_view text) {
    std::string out;
    // Room for the quotes of 32 identifiers; more of them only cost a reallocation.
    out.reserve(text.size() + 64);
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = FindStringEnd(text, i).end;
            out += text.substr(i, end - i);
            i = end;
        } else if (c == '[' || c == '{') {
            // Refused before the library sees the text: 64 open brackets pass, the 65th raises.
            // Brackets inside strings were copied above and don't count.
            if (++depth > MAX_DEPTH) {
                throw foundation::JsonError("arrays and objects nest deeper than " +
                                            std::to_string(MAX_DEPTH));
            }
            out += c;
            ++i;
        } else if (c == ']' || c == '}') {
            --depth;
            out += c;
            // Only blanks, commas and colons get here, as quotes and brackets were taken by the
            // earlier branches.
            ++i;
        } else if (EndsToken(c)) {
            out += c;
            ++i;
        } else {
            // text[i] doesn't end a token, so the token has at least one character and the scan
            // moves on.
            std::size_t end = i;
            while (end < text.size() && !EndsToken(text[end]))
                ++end;
            const std::string_view token = text.substr(i, end - i);
            if (ContentId::IsText(token)) {
                out += '"';
                out += token;
                out += '"';
            } else {
                out += token;
            }
            i = end;
        }
    }
    return out;
}

std::string Dump(const foundation::JsonValue& value, const foundation::JsonSettings& settings) {
    return UnquoteIdentifiers(value.Dump(settings));
}

foundation::JsonValue Parse(std::string_view text) {
    return foundation::JsonValue::Parse(QuoteBareIdentifiers(text));
}

} // namespace ContentIdJson
} // namespace game::model
