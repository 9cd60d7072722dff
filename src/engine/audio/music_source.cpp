/*
 * Turns written scores into notes timed in beats and finds the music source that is playing. Each
 * voice converts its score once its fields are loaded, adding up its length on the way, and the
 * tune is as long as its longest voice. A bad note, length or tempo stops the load with a
 * ContentFault.
 */
#include "engine/audio/music_source.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/content/content_value.h"

namespace engine {

namespace {

/// The frequency of "A4", "F#5" or "Bb3".
std::optional<float> Pitch(std::string_view name) {
    // A letter's place in this text is its semitone above C, with a space for each black key.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    constexpr float kConcertHertz = 440;

    if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
    const std::size_t letter = kSemitones.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (letter == kSemitones.npos || !(accidental.empty() || accidental == "#" || accidental == "b")) {
        return std::nullopt;
    }
    // Bb3 gives 3 * 12 + 11 - 1 = 46, which is 11 below A4 at 57, so about 233 hertz.
    const int semitone =
        (name.back() - '0') * 12 + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    return kConcertHertz * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

float ReadBeats(std::string_view word, float usual) {
    const std::size_t colon = word.find(':');
    float beats = usual;
    // The whole rest of the word must be a number. A closing colon is refused separately, since
    // from_chars would reach the end of an empty text and leave the usual length.
    const bool isRead = colon == word.npos || (!word.ends_with(':') &&
                                               std::from_chars(&word[colon] + 1, word.end(), beats).ptr == word.end());
    if (!isRead || !std::isfinite(beats) || beats <= 0) throw ContentFault(fmt::format("\"{}\" has no length", word));
    return beats;
}

}  // namespace

void Tune::Voice::Describe(Fields<Voice>& fields) {
    ENGINE_FIELDS(fields, instrument, volume, score, step);
    fields.AfterLoad(&Voice::ReadScore);
}

void Tune::Voice::ReadScore() {
    // The beats run on from line to line. From 0 with a step of 1, "C4 -:2 E4:0.5" puts notes at 0
    // and 3 and ends at 3.5.
    for (const std::string& line : score) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            const std::string name = word.substr(0, word.find(':'));
            const float length = ReadBeats(word, step);
            if (name != "-") {
                const std::optional<float> hertz = Pitch(name);
                if (!hertz) throw ContentFault(fmt::format("\"{}\" is not a note", word));
                notes.push_back({beats, length, *hertz});
            }
            beats += length;
        }
    }
}

void Tune::Describe(Fields<Tune>& fields) {
    ENGINE_FIELDS(fields, beatsPerMinute, voices);
    fields.AfterLoad([](const Tune& tune) {
        if (tune.beatsPerMinute <= 0) throw ContentFault("beatsPerMinute must be above 0");
    });
}

float Tune::Beats() const {
    float longest = 0;
    for (const Voice& voice : voices) longest = std::max(longest, voice.beats);
    return longest;
}

void MusicSource::Describe(Fields<MusicSource>& fields) {
    fields.Add("tune", &MusicSource::tune).Required();
    ENGINE_FIELDS(fields, volume);
}

const MusicSource* MusicSource::Playing() {
    const MusicSource* last = nullptr;
    RunningSet<MusicSource>::ForEach([&](const MusicSource& source) { last = &source; });
    // The last one visited wins; null when none is running.
    return last;
}

}  // namespace engine
