#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/log.h"

union SDL_Event;

namespace desktop {

class GraphicsContext;

/// The latest lines of the log.
class LogHistory {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    template <class Visitor>
    void ForEach(Visitor visit) {
        const std::scoped_lock lock(mutex);
        for (const Line& line : lines) visit(line);
    }

private:
    void Add(engine::LogLevel level, std::string_view text);

    std::mutex mutex;
    std::deque<Line> lines;
    engine::LogListener listener{[this](engine::LogLevel level, std::string_view text) { Add(level, text); }};
};

/// The debug console's panel: the option sheets and the log.
class ConsolePanel {
public:
    ConsolePanel(const GraphicsContext& context, LogHistory& logHistory);
    ~ConsolePanel();
    ConsolePanel(const ConsolePanel&) = delete;
    ConsolePanel& operator=(const ConsolePanel&) = delete;

    void Handle(const SDL_Event& event);
    /// Over the whole window. What the tester changes takes effect during this call.
    void Draw();

private:
    void DrawLog();

    LogHistory& history;
};

}  // namespace desktop
