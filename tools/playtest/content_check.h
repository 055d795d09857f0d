// --check-content: starts the game, which loads every data asset, template,
// scene file and string table, then builds each scene once. Every error is
// logged as it is found; the report counts them.
#pragma once

#include <tools/playtest/report.h>
#include <tools/playtest/session.h>

namespace playtest {

/// The game's campaign, held to every rule, or a test's own content, which need not use every
/// hazard kind, spawner variant and mode (those are then only listed).
enum class ContentKind { Campaign, Test };

void CheckContent(const SessionOptions& options, Report& report, ContentKind kind = ContentKind::Campaign);

} // namespace playtest
