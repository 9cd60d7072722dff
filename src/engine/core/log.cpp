/*
 * Sends each line to standard error and to the registered listeners, with one lock around all
 * shared state. Listeners register the address of their own handler on construction and withdraw
 * it on destruction, so the list owns nothing.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<const LogListener::Handler*> listeners;
    LogLevel printThreshold = LogLevel::Info;
};

LogState& State() {
    static auto* state = new LogState;  // never freed: a thread may still log while the process ends
    return *state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (level >= state.printThreshold) {
        const std::string line = fmt::format("{}{}\n", Prefix(level), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // The lock is still held here, so a listener's destructor on another thread waits for a
    // running call. Logging from a handler would lock the same mutex twice.
    for (const LogListener::Handler* listener : state.listeners) (*listener)(level, message);
}

void Log::SetPrintThreshold(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().printThreshold = level;
}

LogListener::LogListener(Handler lineHandler) : handler(std::move(lineHandler)) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(&handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, &handler);
}

}  // namespace engine
