#pragma once

#include <string>
#include <string_view>

/// The stored key-value preferences: one integer, float or text for each key, kept in preferences.json in the data
/// folder. Reading a key as another type than it was written gives the fallback; reading it as a number also gives
/// one warning for the key, and has the file as it was found kept aside. Main thread only.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// For a stored value that the caller cannot use (a negative count, say): says so once for the key, and has the
/// file as it was found kept aside before it is next written. The value stays until it is set.
void ReportUnusable(std::string_view key, std::string_view why);

}  // namespace engine::Preferences
