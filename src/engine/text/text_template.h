// Filling a localized text's placeholders with its variables.
//
//   "Kill {value} {enemyName}"  with value = "20", enemyName = "slimes"  ->  "Kill 20 slimes"
//   "{value:percentage} faster" with value = 0.15f and the percentage formatter -> "15% faster"
//
// `{{` and `}}` write a brace. A placeholder is `{name}` or `{name:formatter}`,
// a name being letters, digits, '_', '.' and '-'. A placeholder whose variable
// is unset stays as it is written, so a text always resolves; so does a brace
// that opens no placeholder. A formatter that is not registered, or that
// declines the value, leaves the variable to its default text; the unknown one
// is logged as a warning.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <engine/text/number_culture.h>
#include <engine/text/text_formatter.h>
#include <engine/text/text_variable.h>

namespace engine {

/// `context` names the text in warnings ("Tasks/TaskObjective.KillEnemies").
std::string FillPlaceholders(std::string_view text, std::span<const TextVariable> variables,
                             const TextFormatters& formatters, const NumberCulture& culture,
                             std::string_view context);

} // namespace engine
