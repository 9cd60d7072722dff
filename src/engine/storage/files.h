#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, from any thread. A failure throws a std::system_error that names the file.
namespace engine {

/// Nothing for a missing file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Returns once the bytes are on the disk. For a draft that is then renamed into place.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// Leaves the old bytes or the new ones, whenever the process or the power fails. Makes the folders above the file.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to NAME.damaged (NAME.damaged-2 when that is taken, and so on), and returns the new path.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

}  // namespace engine
