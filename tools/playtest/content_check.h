// --check-content: starts the game, which loads every data asset, template,
// scene file and string table, then builds each scene once. Every error is
// logged as it is found; the report counts them.
#pragma once

#include <tools/playtest/report.h>
#include <tools/playtest/session.h>

namespace playtest {

void CheckContent(const SessionOptions& options, Report& report);

} // namespace playtest
