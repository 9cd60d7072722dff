/*
 * Adds up decaying sine waves into blocks of samples. Render finds the rounds of the tune that can
 * be heard in a block, has AddNote mix in their notes, and then moves `now`, the clock that the
 * next block goes on from. The pitch and fade of a note follow from its age alone, so nothing is
 * kept for each sounding note.
 */
#include "desktop/audio/synthesizer.h"

#include <algorithm>
#include <array>

namespace desktop {

namespace {

using engine::Tune;

constexpr float kAttack = 0.006f;  ///< Seconds.
constexpr float kRelease = 0.5f;   ///< Seconds that a note rings on after its end.

struct Overtone {
    float multiple, strength;
    float decay;  ///< Per second.
};

/// In the order of Tune::Instrument.
constexpr std::array<std::array<Overtone, 3>, 3> kTimbres{{
    {{{1, 0.7f, 2.2f}, {2, 0.15f, 4}, {4, 0.15f, 9}}},
    {{{1, 0.6f, 5}, {2, 0.28f, 8}, {3, 0.12f, 12}}},
    {{{1, 0.6f, 1.6f}, {2, 0.3f, 2.5f}, {3, 0.1f, 4}}},
}};

}  // namespace

// The tempo is read from the member, not from the emptied parameter; this needs `tune` to be
// declared before `secondsPerBeat`.
Synthesizer::Synthesizer(Tune playedTune) : tune(std::move(playedTune)), secondsPerBeat(60.0 / tune.beatsPerMinute) {}

void Synthesizer::Render(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const double end = now + static_cast<double>(samples.size()) / kSampleRate;
    // With a length of 0 the first round is set to `end`, so the loop below, which could not
    // advance, is not entered.
    const double length = tune.Beats() * secondsPerBeat;
    // The last notes of one round ring on into the next.
    const double firstRound = length > 0 ? std::floor(std::max(0.0, now - kRelease) / length) * length : end;
    for (double round = firstRound; round < end; round += length) {
        for (const Tune::Voice& voice : tune.voices) {
            for (const Tune::Note& note : voice.notes) {
                const double start = round + note.start * secondsPerBeat;
                if (start < end) AddNote(voice, note, start, samples);
            }
        }
    }
    for (float& sample : samples) sample = std::tanh(sample);
    now = end;
}

void Synthesizer::AddNote(const Tune::Voice& voice, const Tune::Note& note, double start,
                          std::span<float> samples) const {
    const float lifetime = static_cast<float>(note.beats * secondsPerBeat) + kRelease;
    if (now - start > lifetime) return;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto age = static_cast<float>(now - start + static_cast<double>(i) / kSampleRate);
        // Rises over the attack and falls over the release: with a lifetime of 1.5 s, an age of
        // 1.25 s gives 0.5. A note that starts later in the block has a negative age, hence 0.
        const float envelope = engine::Clamp01(std::min(age / kAttack, (lifetime - age) / kRelease));
        if (envelope == 0) continue;
        for (const auto& [multiple, strength, decay] : kTimbres[static_cast<std::size_t>(voice.instrument)]) {
            const float wave = std::sin(2 * engine::kPi * note.hertz * multiple * age);
            samples[i] += wave * strength * std::exp(-decay * age) * envelope * voice.volume;
        }
    }
}

}  // namespace desktop
