#pragma once

namespace engine {
class Collider;
}

namespace playtest {

/// What touching a thing on the road is worth to a good player, in about the money it brings. 0 for scenery.
float WorthOf(const engine::Collider& thing);
/// It works on each piece of a line in turn, so it pays to stay in it.
bool IsMachine(const engine::Collider& thing);

}  // namespace playtest
