// Identifiers in JSON. The save writes each identifier as a bare token of 32
// hexadecimal digits, without quotation marks: that is its format, and strict
// JSON refuses it (a token of all digits, with leading zeros or with an "e" in it
// is still an identifier, not a number). ContentIdJson is the thin pass around
// the JSON library that makes the two meet:
//
//   std::string text = ContentIdJson::Dump(record);       // identifiers bare
//   foundation::JsonValue root = ContentIdJson::Parse(text); // bare or quoted
//   root.View().Read("gameplayStatistics", statistics);
//
// Inside a JsonValue an identifier is a text of 32 digits (ToJson and FromJson
// below, found by argument-dependent lookup). Dump writes every text value of
// exactly 32 hexadecimal digits bare, and Parse quotes every bare token of that
// form back, so such texts come back unchanged whatever field they are in.
#pragma once

#include <string>
#include <string_view>

#include <foundation/persistence/json_value.h>
#include <game/model/content/content_id.h>

namespace game::model {

/// The identifier's 32-digit text.
foundation::JsonValue ToJson(const ContentId& id);
/// Reads a text of 32 hexadecimal digits; raises foundation::JsonError for anything else.
void FromJson(foundation::JsonView view, ContentId& id);

namespace ContentIdJson {

/// Arrays and objects nest at most this deep in a file that Parse accepts: no
/// record of the game comes near it, and a file that does is not one of them.
inline constexpr int MAX_DEPTH = 64;

/// The value's text with identifiers bare.
std::string Dump(const foundation::JsonValue& value, const foundation::JsonSettings& settings = {});
/// Parses a whole text whose identifiers may be bare or quoted. Raises
/// foundation::JsonError as JsonValue::Parse does, and for nesting deeper than MAX_DEPTH.
foundation::JsonValue Parse(std::string_view text);

/// The text passes on their own: every text value of 32 hexadecimal digits made
/// bare (keys stay quoted), and every bare token of 32 digits quoted (raising
/// foundation::JsonError for nesting deeper than MAX_DEPTH).
std::string UnquoteIdentifiers(std::string_view text);
std::string QuoteBareIdentifiers(std::string_view text);

} // namespace ContentIdJson
} // namespace game::model
