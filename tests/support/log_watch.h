#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every test is watched: an error line in the log that it did not expect fails it.

/// The test must log at least one error that holds this text, before or after this call.
void ExpectLoggedError(std::string text);
/// Errors that hold this text may or may not come.
void AllowLoggedError(std::string text);

/// All that the test has logged so far, at any level.
std::vector<std::string> LoggedLines();
int CountLogged(std::string_view text);
