#pragma once

#include <span>

#include "engine/audio/music_source.h"

namespace desktop {

/// Turns a tune into sound, round and round.
class Synthesizer {
public:
    static constexpr int kSampleRate = 32000;

    explicit Synthesizer(engine::Tune playedTune);

    /// Writes the next samples, from -1 to 1.
    void Render(std::span<float> samples);

private:
    void AddNote(const engine::Tune::Voice& voice, const engine::Tune::Note& note, double start,
                 std::span<float> samples) const;

    engine::Tune tune;
    double secondsPerBeat;
    double now = 0;
};

}  // namespace desktop
