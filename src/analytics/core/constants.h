#pragma once

#include <string_view>

#include "engine/describe/enum.h"

namespace Vornic::Quenfel {

namespace Constants {
inline constexpr std::string_view CACHE_DIR = "QuenfelCache";
inline constexpr std::string_view EVENT_CACHE_DIR = "QuenfelCache/Events";
inline constexpr std::string_view STORE_NAME_CACHE_KEY = "QUENFEL_STORENAME";
inline constexpr std::string_view SESSION_COUNT_CACHE_KEY = "QUENFEL_SESSIONCOUNT";
inline constexpr std::string_view LAUNCH_COUNT_CACHE_KEY = "QUENFEL_LAUNCHCOUNT";
inline constexpr std::string_view USERNAME_CACHE_KEY = "QUENFEL_USERNAME";
}  // namespace Constants

namespace Enums {
ENGINE_ENUM(InitializationStatus, None, InProgress, Successful, Failed);
ENGINE_ENUM(Environment, Development, Production);
ENGINE_ENUM(NotificationStatus, NotDetermined, Denied, Authorized, Provisional, Ephemeral);
ENGINE_ENUM(ATTStatus, NotDetermined, Restricted, Denied, Authorized);
}  // namespace Enums

namespace Core {
// The members' names are what a consent event says.
ENGINE_ENUM(GameScreen, sign_up);
ENGINE_ENUM(ConsentResult, accept, reject);
}  // namespace Core

}  // namespace Vornic::Quenfel
