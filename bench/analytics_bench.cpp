/*
 * Measures what one call that sends an analytics event costs its caller. The first benchmark sets
 * it against a floor, the mere encrypting and appending of the same text, and the second takes the
 * longest single call while a backend receives a large backlog. SendLevelEvent makes the same
 * event for both.
 */
#include <thread>

#include "analytics/utilities/io_utils.h"
#include "bench/figures.h"
#include "game/analytics/game_records.h"
#include "tests/analytics/client_run.h"
#include "tests/servers/stream_backend.h"

namespace {

void SendLevelEvent() {
    ClientRun::Quenfel::SendEvent(
        HyperCasualLevelData(6, 7, Vornic::Quenfel::Events::ProgressType::Finish, "CakeStack", 31.5f, "experience"));
}

}  // namespace

FIGURES(SendingAnEvent) {
    constexpr int kEvents = 220;
    ClientRun run;
    SendLevelEvent();
    const std::string text = run.Cached().front().dump();
    const engine::PassPhraseCipher cipher(kPassPhrase);
    const std::filesystem::path floorFile = run.DataFolder() / "floor.dat";

    // Encrypting stays inside the loop because the event cache also encrypts each line anew; only
    // building the event and the bookkeeping lie above this floor.
    const double floor = MedianMilliseconds(21, [&] {
        for (int i = 0; i < kEvents; ++i)
            Vornic::Quenfel::Utilities::IOUtils::AppendStringToFile(floorFile, cipher.Encrypt(text) + '\n');
    });
    const double sending = MedianMilliseconds(21, [] {
        for (int i = 0; i < kEvents; ++i) SendLevelEvent();
    });
    // A median of 2.2 ms for 220 events gives 10 µs for one.
    state.counters["send_event_us"] = sending / kEvents * 1000;
    state.counters["send_event_over_floor"] = sending / floor;
}

FIGURES(SendingWhileABacklogDrains) {
    constexpr int kFiles = 1000;
    constexpr int kEventsInAFile = 11;
    StreamBackend backend;
    ClientRun run(backend.Settings());
    for (int i = 0; i < kFiles * kEventsInAFile; ++i) SendLevelEvent();
    if (!run.Connect()) return state.SkipWithError("the client did not connect");

    double longest = 0;
    // Keeps sending until the backend has counted 1000 PutRecords requests.
    while (backend.RequestCount("PutRecords") < kFiles) {
        longest = std::max(longest, Milliseconds(SendLevelEvent));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    state.counters["longest_send_event_in_backlog_ms"] = longest;
}
