#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/file_descriptor.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

/// The values of preferences.json's text; nothing unless it is a flat object of numbers and texts.
std::optional<PreferenceValues> ParsePreferences(std::string_view text);

/// preferences.json and its spare copy, in a data folder that this process has to itself.
class PreferenceFile {
public:
    /// Throws when another process has the folder.
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// The spare copy's values when the file is damaged or missing.
    PreferenceValues Load();
    /// Whether the file and its copy were found to differ, which a Save mends.
    bool NeedsRepair() const { return needsRepair; }
    /// Throws a std::system_error on failure. With `keepFound`, first keeps a copy of the file as Load found it.
    void Save(const PreferenceValues& values, bool keepFound = false);

private:
    std::filesystem::path file;
    std::filesystem::path spare;
    std::optional<FileDescriptor> lockedFolder;
    std::optional<std::string> found;  ///< The text that Load took its values from, until it is kept.
    bool isDamaged = false;
    bool isSpareDamaged = false;
    bool needsRepair = false;
};

}  // namespace engine
