/*
 * Gathers what the engine logs during a test and judges it when that test ends. Hear files the
 * lines in one shared record, the tests add the texts they expect or allow, and the listener
 * compares the two. A mutex guards the record in each of these functions.
 */
#include "tests/support/log_watch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"

namespace {

struct Watched {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> expected;
    std::vector<std::string> allowed;
};

std::mutex mutex;
Watched watched;

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

void Hear(engine::LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    watched.lines.emplace_back(line);
    if (level == engine::LogLevel::Error) watched.errors.emplace_back(line);
}

Watched TakeWatched() {
    const std::lock_guard lock(mutex);
    // Taking the record also empties it, so no line or allowance reaches the next test.
    return std::exchange(watched, {});
}

class LogWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const Watched test = TakeWatched();
        for (const std::string& error : test.errors) {
            const bool isAllowed = std::ranges::any_of(test.allowed, [&](auto& text) { return Holds(error, text); });
            EXPECT_TRUE(isAllowed) << "Unexpected error in the log: " << error;
        }
        for (const std::string& text : test.expected) {
            const bool wasLogged = std::ranges::any_of(test.errors, [&](auto& error) { return Holds(error, text); });
            EXPECT_TRUE(wasLogged) << "No error in the log holds: " << text;
        }
    }
};

}  // namespace

void ExpectLoggedError(std::string text) {
    // Must come before the lock: AllowLoggedError takes the same mutex, which one thread may not
    // lock twice. Without this call the expected error would itself fail the test as unexpected.
    AllowLoggedError(text);
    const std::lock_guard lock(mutex);
    watched.expected.push_back(std::move(text));
}

void AllowLoggedError(std::string text) {
    const std::lock_guard lock(mutex);
    watched.allowed.push_back(std::move(text));
}

std::vector<std::string> LoggedLines() {
    const std::lock_guard lock(mutex);
    return watched.lines;
}

int CountLogged(std::string_view text) {
    // Counts lines, not occurrences, in a copy.
    return static_cast<int>(std::ranges::count_if(LoggedLines(), [text](auto& line) { return Holds(line, text); }));
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list owns and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new LogWatch);
    engine::Log::SetPrintThreshold(engine::LogLevel::Warning);
    const engine::LogListener listener(Hear);
    return RUN_ALL_TESTS();
}
