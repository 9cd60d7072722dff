/*
 * Reads curves and gradients from content and evaluates them with one shared template each for
 * reading and interpolating. ReadKeyed makes sure that the keys are in order of time, which the
 * binary search in Interpolate relies on.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/content/content_value.h"

namespace engine {
namespace {

/// There is at least one key.
template <class Key>
auto Interpolate(const std::vector<Key>& keys, float time) {
    // Finds the first key later than the time, so the divisor below is above zero even when keys
    // share a time. At such a shared time the last of those keys wins, which makes a step.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value, (time - last.time) / (next->time - last.time));
}

template <class Keyed>
void ReadKeyed(Keyed& keyed, const ContentValue& value) {
    const std::vector<ContentValue> items = value.IsList() ? value.Items() : std::vector{value};
    if (items.empty()) value.Fail("at least one key is needed");

    std::vector<typename Keyed::Key> keys;
    for (const ContentValue& item : items) {
        typename Keyed::Key key;
        if (item.IsList() && item.Items().size() == 2) {
            item.Items()[0].ReadInto(key.time);
            item.Items()[1].ReadInto(key.value);
        } else {
            // Three plain values get the times 0, 0.5 and 1. A single value takes the first
            // branch, which avoids dividing by zero.
            key.time = keys.empty() ? 0 : static_cast<float>(keys.size()) / static_cast<float>(items.size() - 1);
            item.ReadInto(key.value);
        }
        // Equal times pass, so content can describe a sudden jump.
        if (!keys.empty() && key.time < keys.back().time) item.Fail("keys must be in order of time");
        keys.push_back(key);
    }
    keyed = Keyed(std::move(keys));
}

}  // namespace

void Curve::Describe(Fields<Curve>& fields) {
    fields.ReadWith(&ReadKeyed<Curve>);
}

float Curve::Evaluate(float time) const {
    return keys.empty() ? 0 : Interpolate(keys, time);
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.ReadWith(&ReadKeyed<Gradient>);
}

Color Gradient::Evaluate(float time) const {
    return keys.empty() ? kWhite : Interpolate(keys, time);
}

}  // namespace engine
