// Whole-file reads and replacements that an interruption cannot leave half done.
// A replacement is written to a temporary file beside its target, flushed to the
// disk and renamed over the target, so the target holds either its old bytes or
// all of the new ones. Every failure raises std::filesystem::filesystem_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace foundation::AtomicFile {

/// The whole file.
std::string ReadAll(const std::filesystem::path& path);

/// Replaces (or creates) the file with these bytes. Its folder must exist. On a
/// failure the target is unchanged and the temporary file is gone.
void Write(const std::filesystem::path& target, std::string_view contents);

/// Replaces (or creates) the target with a copy of the source, as Write does.
void Copy(const std::filesystem::path& source, const std::filesystem::path& target);

/// The temporary file that Write uses for this target: its name with ".tmp" added.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

} // namespace foundation::AtomicFile
