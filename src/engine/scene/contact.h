#pragma once

namespace engine {

class Collider;
class Object;

enum class ContactPhase { Enter, Stay, Exit };

/// Runs the trigger hook of every running component of the receiver.
void DeliverContact(Object& receiver, ContactPhase phase, Collider& other);

}  // namespace engine
