#include "engine/storage/preference_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kLargestFloat = std::numeric_limits<float>::max();

std::string ToJson(int value) {
    return std::to_string(value);
}

/// Always with a point, which is what tells it from an integer. JSON has only finite numbers.
std::string ToJson(float value) {
    std::string text = fmt::format("{}", std::isnan(value) ? 0 : std::clamp(value, -kLargestFloat, kLargestFloat));
    if (text.find('.') == std::string::npos) text.insert(std::min(text.find('e'), text.size()), ".0");
    return text;
}

std::string ToJson(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Format(const PreferenceValues& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        text += fmt::format("{}\n  {}: {}", text.size() > 1 ? "," : "", ToJson(key),
                            std::visit([](const auto& held) { return ToJson(held); }, value));
    }
    return text + "\n}\n";
}

std::optional<PreferenceValue> ParseValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (value.is_number_float()) return static_cast<float>(std::clamp<double>(number, -kLargestFloat, kLargestFloat));
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

/// Nothing for a file that cannot be read or is not a flat object of numbers and texts. A missing one is empty.
std::optional<PreferenceValues> ReadValues(const std::filesystem::path& file) {
    try {
        return ParsePreferences(ReadFile(file).value_or("{}"));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, member] : root.items()) {
        const std::optional<PreferenceValue> value = ParseValue(member);
        if (!value) return std::nullopt;
        values.emplace(key, *value);
    }
    return values;
}

PreferenceFile::PreferenceFile(const std::filesystem::path& folder)
    : file(folder / "preferences.json"), spare(folder / "preferences.json.bak") {
    std::error_code reportedBySave;
    std::filesystem::create_directories(folder, reportedBySave);
    lockedFolder.emplace(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lockedFolder->IsOpen() && flock(lockedFolder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("{}: the data folder is in use by another process", folder.string()));
    }
}

PreferenceValues PreferenceFile::Load() {
    const std::optional<PreferenceValues> values = ReadValues(file);
    const PreferenceValues spareValues = ReadValues(spare).value_or(PreferenceValues{});
    isDamaged = !values;
    needsRepair = values != spareValues;
    if (isDamaged) {
        Log::Error("{} is damaged: setting it aside and {}", file.string(),
                   spareValues.empty() ? "starting afresh" : "using the last good copy");
    }
    return values.value_or(spareValues);
}

void PreferenceFile::Save(const PreferenceValues& values) {
    const std::string text = Format(values);
    if (isDamaged && std::filesystem::exists(file)) {
        // A missing file means a fresh start, so the damaged one stays until its successor is safely on the disk.
        ReplaceFile(spare, text);
        SetFileAside(file);
        RenameFile(spare, file);
    }
    isDamaged = false;
    ReplaceFile(file, text);
    ReplaceFile(spare, text);
}

}  // namespace engine
