#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include "engine/core/run_static.h"
#include "engine/storage/preference_store.h"

namespace engine::Preferences {
namespace {

PreferenceStore& Store() {
    return RunSingleton<PreferenceStore>();
}

/// A number stored as another kind is reported. A text is not: the game's stand-in for a store shared with other
/// apps reads its keys as texts, and they may be the game's own numbers.
template <class Stored, class Fallback>
Stored Get(std::string_view key, Fallback fallback, std::string_view kind) {
    const PreferenceValue* found = Store().Find(key);
    const Stored* value = std::get_if<Stored>(found);
    if (found && !value && !std::is_same_v<Stored, std::string>) {
        static constexpr const char* kKinds[]{"an integer", "a float", "a text"};
        Store().NoteUnusable(key, fmt::format("is {}, not {}", kKinds[found->index()], kind));
    }
    return value ? *value : Stored(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback, "an integer");
}

float GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback, "a float");
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback, "a text");
}

bool Has(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void SetInt(std::string_view key, int value) {
    Store().Edit(key) = value;
}

void SetFloat(std::string_view key, float value) {
    Store().Edit(key) = value;
}

void SetString(std::string_view key, std::string_view value) {
    std::optional<PreferenceValue>& stored = Store().Edit(key);
    if (stored && std::holds_alternative<std::string>(*stored)) {
        std::get<std::string>(*stored) = value;  // reuses the old text's memory
    } else {
        stored = std::string(value);
    }
}

void Delete(std::string_view key) {
    Store().Edit(key).reset();
}

void DeleteAll() {
    Store().DeleteAll();
}

void ReportUnusable(std::string_view key, std::string_view why) {
    Store().NoteUnusable(key, why);
}

}  // namespace engine::Preferences
