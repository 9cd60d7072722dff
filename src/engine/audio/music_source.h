#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/running_set.h"

namespace engine {

/// A loop of music, as notes for the host to synthesise.
struct Tune {
    ENGINE_MEMBER_ENUM(Instrument, Bell, Pluck, Bass);

    struct Note {
        float start = 0;  ///< In beats.
        float beats = 1;
        float hertz = 0;
    };

    struct Voice {
        static void Describe(Fields<Voice>& fields);
        void ReadScore();

        Instrument instrument = Instrument::Bell;
        float volume = 1;
        /// Lines of notes such as "C5 F#4:2 Bb3:0.5 -": a pitch or a rest, and its beats where they are not `step`.
        std::vector<std::string> score;
        float step = 1;

        std::vector<Note> notes;
        float beats = 0;
    };

    static void Describe(Fields<Tune>& fields);
    /// The length of the longest voice.
    float Beats() const;

    float beatsPerMinute = 100;
    std::vector<Voice> voices;
};

/// Plays its tune over and over for as long as it is enabled and shown.
class MusicSource : public Component {
public:
    static void Describe(Fields<MusicSource>& fields);
    /// The one that is heard: the last to start of those running. Null in silence.
    static const MusicSource* Playing();

    Asset<Tune> tune;
    float volume = 1;

private:
    void OnEnable() override { membership.Join(*this); }

    RunningSet<MusicSource>::Membership membership;
};

}  // namespace engine
