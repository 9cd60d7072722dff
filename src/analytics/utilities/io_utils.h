#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// UTF-8 text files. A failure throws a std::system_error.
namespace Vornic::Quenfel::Utilities::IOUtils {

/// Opens, writes and closes. An empty file first gets the byte-order mark.
void AppendStringToFile(const std::filesystem::path& path, std::string_view text);
/// Without the byte-order mark; nothing for a missing file.
std::optional<std::string> ReadAllFromFile(const std::filesystem::path& path);

}  // namespace Vornic::Quenfel::Utilities::IOUtils
