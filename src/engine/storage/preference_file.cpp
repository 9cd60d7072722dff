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

/// What a file of preferences was found to hold.
struct Found {
    std::optional<std::string> text;         ///< Nothing for a missing file.
    std::optional<PreferenceValues> values;  ///< Nothing for a missing or damaged one.

    bool IsDamaged() const { return text && !values; }
};

/// A file that cannot be read, a folder among them, counts as damaged.
Found Read(const std::filesystem::path& file);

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

namespace {

Found Read(const std::filesystem::path& file) {
    Found found;
    try {
        found.text = ReadFile(file);
    } catch (const std::system_error&) {
        found.text.emplace();
        return found;
    }
    if (found.text) found.values = ParsePreferences(*found.text);
    return found;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& folder)
    : file(folder / "preferences.json"), spare(folder / "preferences.json.bak") {
    try {
        MakeFolders(folder);
    } catch (const std::system_error&) {
        // Reported by the first Save.
    }
    lockedFolder.emplace(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lockedFolder->IsOpen() && flock(lockedFolder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("{}: the data folder is in use by another process", folder.string()));
    }
}

PreferenceValues PreferenceFile::Load() {
    const Found main = Read(file);
    const Found copy = Read(spare);
    isDamaged = main.IsDamaged();
    isSpareDamaged = copy.IsDamaged();
    const bool usesCopy = !main.values && copy.values;
    found = usesCopy ? copy.text : main.values ? main.text : std::nullopt;
    // A repair renames the damaged file aside once its successor is the copy, so a file that is missing while the
    // copy can be read is a repair that was cut short, not a fresh start.
    needsRepair = main.values != copy.values || isDamaged || isSpareDamaged;
    if (isDamaged) {
        Log::Error("{} is damaged: setting it aside and {}", file.string(),
                   usesCopy ? "using the last good copy" : "starting afresh");
    } else if (usesCopy) {
        Log::Warning("{} is missing: using the last good copy", file.string());
    }
    if (isSpareDamaged) Log::Error("{} is damaged: setting it aside", spare.string());
    return usesCopy ? *copy.values : main.values.value_or(PreferenceValues{});
}

void PreferenceFile::Save(const PreferenceValues& values, bool keepFound) {
    const std::string text = Format(values);
    if (keepFound && found) {
        ReplaceFile(AsideName(file), *found);
        found.reset();
    }
    if (isSpareDamaged) {
        // Whatever can be read is in the file; the copy is made anew below.
        if (std::filesystem::exists(std::filesystem::symlink_status(spare))) SetFileAside(spare);
        isSpareDamaged = false;
    }
    if (isDamaged) {
        // The good copy is written first, so that at every instant the file or its copy can be read.
        if (std::filesystem::exists(std::filesystem::symlink_status(file))) {
            ReplaceFile(spare, text);
            SetFileAside(file);
        }
        isDamaged = false;
    }
    ReplaceFile(file, text);
    ReplaceFile(spare, text);
}

}  // namespace engine
