#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole files, from any thread. A failure throws a std::system_error that names the file.
//
// Every write, sync, rename and removal of the game's own files (preferences, the save service, the event cache,
// pending notifications) goes through the functions here, so that a test can fail any one of them, or end the
// process at it, with a FileFaults hook.
namespace engine {

/// One step of changing what is on the disk.
enum class FileStep { Write, Sync, Rename, Remove, MakeFolder };

/// Called before every step, from whichever thread takes it. It returns 0 to let the step go, or an errno to fail
/// it with (the step then throws as a real failure would); it may also end the process itself.
using FileFaults = std::function<int(FileStep step, const std::filesystem::path& file)>;

/// Process-wide; an empty hook takes every step. Returns the hook it replaces.
FileFaults SetFileFaults(FileFaults faults);

/// Nothing for a missing file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Returns once the bytes are on the disk. For a draft that is then renamed into place.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// Adds the bytes at the end of the file in one write, making the file when there is none. `header` goes first
/// into a new or empty file. Not synced.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::string_view header = {});

/// Leaves the old bytes or the new ones, whenever the process or the power fails. Makes the folders above the file.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Replaces `to` with `from` atomically.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes a file or an empty folder; a missing one is no failure.
void RemoveFile(const std::filesystem::path& file);

/// Makes the folder and those above it.
void MakeFolders(const std::filesystem::path& folder);

/// Where a damaged file goes: NAME.damaged, or NAME.damaged-2 when that is taken, and so on.
std::filesystem::path AsideName(const std::filesystem::path& file);

/// Renames a damaged file (or folder) to its AsideName, and returns the new path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

}  // namespace engine
