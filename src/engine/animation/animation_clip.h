#pragma once

#include <string>
#include <vector>

#include "engine/describe/forward.h"
#include "engine/math/math.h"

namespace engine {

/// What a track changes about its object. Active is kept as 0 or 1 on every axis.
enum class Channel { Position, Turn, Scale, Active };

/// The keys of one channel of one object.
struct AnimationTrack {
    struct Key {
        float share = 0;  ///< Of the clip's length.
        Vec3 value;
        Vec3 slope;
    };

    Vec3 Sample(float share) const;

    std::string objectName;
    Channel channel = Channel::Position;
    std::vector<Key> keys;  ///< In order. A loop's last key lies one whole length after its first.
    float phase = 0;
    bool wraps = false;
    bool linear = false;
    bool optional = false;
};

/// A movement of named objects relative to their rest pose. docs/motion.md gives its form in content.
struct AnimationClip {
    struct Event {
        std::string action;
        float share = 0;
    };

    static void Describe(Fields<AnimationClip>& fields);
    /// Reads the clip's own keys from a state of a graph, passing over the state's.
    void ReadFromState(const ContentValue& state);

    float length = 1;
    bool loop = true;
    bool optional = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

}  // namespace engine
