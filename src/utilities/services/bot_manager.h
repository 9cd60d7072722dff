#pragma once

#include <string>
#include <string_view>

/// Makes up names like those that players give themselves, from the resource "BotNameDatabase".
namespace Vornic::Utility::GenericUtilities::BotManager {

/// The load-time hook.
void ReadBotNames();
/// At most ten characters; empty when there is no list.
std::string GetRandomBotName();
/// By characters, not by bytes.
std::string Reverse(std::string_view text);

}  // namespace Vornic::Utility::GenericUtilities::BotManager
