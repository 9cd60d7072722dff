/*
 * Answers the engine's questions about time from the system's clocks, and hands web addresses to
 * SDL.
 */
#include "desktop/window/desktop_system.h"

#include <SDL.h>

#include <ctime>

#include "engine/core/log.h"

namespace desktop {

// The steady clock does not jump when the system time is set. Its zero is arbitrary, so only
// differences mean anything.
double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

engine::DateTime SystemClock::UtcNow() const {
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    return engine::DateTime::FromUnix(std::chrono::duration_cast<engine::TimeSpan>(since1970));
}

engine::TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with summer time included: 3600 for UTC+1.
    return std::chrono::seconds(local.tm_gmtoff);
}

void SystemShell::OpenWebPage(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        engine::Log::Warning("Not opening \"{}\": it is not a web page", url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace desktop
