/*
 * Reads animation clips from content and samples their tracks. Each channel written for an object
 * becomes a track of keys, placed either at stated shares of the clip or evenly, which is then
 * closed if the clip loops and given slopes for smooth movement. Sampling finds the two keys
 * around a moment and blends them. It relies on what reading ensures: at least one key, ascending
 * shares, and no two keys at the same share.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/content/content_value.h"

namespace engine {
namespace {

using Key = AnimationTrack::Key;

constexpr std::pair<std::string_view, Channel> kChannelKeys[] = {
    {"at", Channel::Position}, {"turn", Channel::Turn}, {"scale", Channel::Scale}, {"active", Channel::Active}};

/// What the channels of one object have in common.
struct TrackSettings {
    static void Describe(Fields<TrackSettings>& fields) { ENGINE_FIELDS(fields, phase, linear, optional); }

    float phase = 0;
    bool linear = false;
    bool optional = false;
};

Vec3 ReadKeyValue(const ContentValue& value, Channel channel) {
    return channel == Channel::Active ? Vec3(value.As<bool>() ? 1.0f : 0.0f) : value.As<Vec3>();
}

std::vector<Key> ReadTimedKeys(const ContentValue& value, Channel channel) {
    std::vector<Key> keys;
    for (const auto& [text, keyValue] : value.Members()) {
        // Starts out of range so that an empty name fails too: from_chars then stops at `end` but
        // leaves the share at -1. Text such as \"0.5x\" stops short of the end, and the negated
        // range test also turns away NaN.
        float share = -1;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, share).ptr != end || !(share >= 0 && share <= 1)) {
            keyValue.Fail(fmt::format("\"{}\" is not a share of the clip from 0 to 1", text));
        }
        // Compared as numbers, so \"0.5\" and \"0.50\" clash. Equal shares would make SlopeBetween
        // divide by zero.
        if (std::ranges::count(keys, share, &Key::share) > 0) keyValue.Fail("two keys have the same share");
        keys.push_back({share, ReadKeyValue(keyValue, channel)});
    }
    // Sample searches by halves, so the keys must be in order however they were written.
    std::ranges::sort(keys, {}, &Key::share);
    return keys;
}

std::vector<Key> ReadEvenKeys(const ContentValue& value, Channel channel, bool loop) {
    std::vector<ContentValue> items = value.IsList() ? value.Items() : std::vector{value};
    const bool takesVectors = channel == Channel::Position || channel == Channel::Turn;
    // For these channels a flat list of numbers is one vector, so [1, 2, 3] is a single key. For
    // scale the same list is three keys.
    if (takesVectors && !items.empty() && std::ranges::all_of(items, &ContentValue::IsNumber)) items = {value};

    // A loop leaves a gap after its last key for the return to the first: four keys lie at 0,
    // 0.25, 0.5 and 0.75. Without a loop they lie at 0, 1/3, 2/3 and 1. An empty list gives no
    // gaps, but then nothing is divided either, and the caller rejects it.
    const std::size_t gaps = loop || items.size() < 2 ? items.size() : items.size() - 1;
    std::vector<Key> keys;
    for (const ContentValue& item : items) {
        keys.push_back({static_cast<float>(keys.size()) / static_cast<float>(gaps), ReadKeyValue(item, channel)});
    }
    return keys;
}

Vec3 SlopeBetween(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.share - from.share);
}

/// The harmonic mean on each axis, and level where the movement turns back: so no key is overshot.
Vec3 SlopeThrough(Vec3 arriving, Vec3 leaving) {
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = arriving[axis] * leaving[axis];
        // A product above zero means that both slopes have the same sign, so the sum cannot be
        // zero. Slopes of 1 and 3 give 1.5, closer to the gentler one than their average of 2.
        if (product > 0) slope[axis] = 2 * product / (arriving[axis] + leaving[axis]);
    }
    return slope;
}

void CloseAndSmooth(std::vector<Key>& keys, bool loop) {
    if (keys.size() < 2) return;
    // Loop keys at 0.2 and 0.6 gain a copy of the first at 1.2. Keys that already run from 0 to 1
    // span a whole length and gain nothing.
    if (loop && keys.back().share < keys.front().share + 1) keys.push_back({keys[0].share + 1, keys[0].value});

    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    }
    if (loop) {
        // A loop's first and last keys are the same moment, so the slope arrives through the last
        // gap and leaves through the first. Sharing it avoids a jolt at the seam.
        keys[0].slope = SlopeThrough(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
        keys[last].slope = keys[0].slope;
    }
}

void ReadTracksOf(AnimationClip& clip, std::string_view objectName, const ContentValue& value) {
    TrackSettings settings;
    value.ReadFields(settings, {"at", "turn", "scale", "active"});
    // Goes by the table and not by the content, so an object's tracks come in the same order
    // however its channels are written.
    for (const auto& [name, channel] : kChannelKeys) {
        const std::optional<ContentValue> written = value.Find(name);
        if (!written) continue;

        std::vector<Key> keys =
            written->IsObject() ? ReadTimedKeys(*written, channel) : ReadEvenKeys(*written, channel, clip.loop);
        if (keys.empty()) written->Fail("a track needs at least one key");
        CloseAndSmooth(keys, clip.loop);
        clip.tracks.push_back({.objectName = std::string(objectName),
                               .channel = channel,
                               .keys = std::move(keys),
                               .phase = settings.phase,
                               .wraps = clip.loop,
                               .linear = settings.linear,
                               .optional = settings.optional || clip.optional});
    }
}

/// Comes after the clip's plain fields.
void ReadTracksAndEvents(AnimationClip& clip, const ContentValue& value) {
    if (clip.length <= 0) value.Fail("a clip's length must be above 0");
    if (const auto tracks = value.Find("tracks")) {
        for (const auto& [objectName, track] : tracks->Members()) ReadTracksOf(clip, objectName, track);
    }
    if (const auto events = value.Find("events")) {
        for (const auto& [action, time] : events->Members()) {
            const auto share = time.As<float>();
            if (share < 0 || share > 1) time.Fail("an event's time is a share of the clip from 0 to 1");
            clip.events.push_back({std::string(action), share});
        }
    }
}

}  // namespace

// A wrapping track moves the share into the one length that starts at its first key. With keys
// from 0.2 to 1.2 and no phase, 0.1 becomes 0.2 + fract(-0.1) = 1.1. Phase has no effect on other
// tracks, which hold their first value before the first key and their last value after the last.
Vec3 AnimationTrack::Sample(float share) const {
    if (wraps) share = keys.front().share + glm::fract(share + phase - keys.front().share);
    // Finds the first key strictly later than the share, so a share exactly on a key starts from
    // that key.
    const auto next = std::ranges::upper_bound(keys, share, {}, &Key::share);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    // Active switches at its keys and is never blended.
    if (next == keys.end() || channel == Channel::Active) return last.value;

    const float span = next->share - last.share;
    const float t = (share - last.share) / span;
    if (linear) return LerpUnclamped(last.value, next->value, t);
    // Together with the next line this is a cubic Hermite curve. Slopes are per share, so the span
    // scales them to this gap. The term vanishes at t = 0 and t = 1, so the curve meets both keys
    // exactly.
    const Vec3 fromSlopes = (last.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return LerpUnclamped(last.value, next->value, t * t * (3 - 2 * t)) + fromSlopes;
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    ENGINE_FIELDS(fields, length, loop, optional);
    fields.ReadWith([](AnimationClip& clip, const ContentValue& value) {
        // The plain fields come first because the tracks depend on `loop` and `optional`. The
        // names listed are left for the call that follows.
        value.ReadFields(clip, {"tracks", "events"});
        ReadTracksAndEvents(clip, value);
    });
}

void AnimationClip::ReadFromState(const ContentValue& state) {
    state.ReadFields(*this, {"tracks", "events", "on", "next", "fade", "speed", "offset"});
    ReadTracksAndEvents(*this, state);
}

}  // namespace engine
