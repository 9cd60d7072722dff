#include "engine/physics/contacts.h"

#include "engine/physics/narrowphase.h"
#include "engine/physics/world.h"

namespace engine::physics {
namespace {

/// Carriers that differ mean that there is at least one.
bool CanMeet(const Proxy& a, const Proxy& b) {
    return (a.isTrigger || b.isTrigger) && a.carrier != b.carrier;
}

/// One side of a contact, held safely against whatever its listeners do.
struct Side {
    Side(const Proxy& proxy, const Proxy& other) : collider(proxy.collider), object(proxy.collider->Owner()) {
        // A body that has taken both colliders in hears their parting once, not about itself.
        if (proxy.carrier != object && proxy.carrier != other.carrier) carrier = proxy.carrier;
    }

    void Hear(ContactPhase phase, const Side& other) const {
        for (const Ref<Object>& receiver : {object, carrier}) {
            if (receiver && other.collider) DeliverContact(*receiver, phase, *other.collider);
        }
    }

    Ref<Collider> collider;
    Ref<Object> object;
    Ref<Object> carrier;
};

}  // namespace

Contacts::Pair::Pair(const Proxy& a, const Proxy& b)
    : first(a.serial < b.serial ? &a : &b), second(first == &a ? &b : &a), serials(first->serial, second->serial) {}

void Contacts::Step(World& world) {
    touchingBefore = touching;
    FindTouching(world);

    for (const Pair& pair : touchingBefore) {
        if (!std::binary_search(touching.begin(), touching.end(), pair)) Deliver(pair, ContactPhase::Exit);
    }
    for (const Pair& pair : touching) {
        if (!std::binary_search(touchingBefore.begin(), touchingBefore.end(), pair)) Deliver(pair, ContactPhase::Enter);
    }
    for (const Pair& pair : touching) Deliver(pair, ContactPhase::Stay);
}

void Contacts::FindTouching(World& world) {
    const std::span<Proxy* const> untested = world.Untested();
    std::erase_if(touching,
                  [](const Pair& pair) { return !pair.IsLive() || pair.first->isUntested || pair.second->isUntested; });

    for (const Proxy* proxy : untested) {
        if (!proxy->leaf) continue;
        for (const Proxy* other : world.Near(proxy->bounds, world.LayersMeeting(proxy->layer))) {
            const bool othersTurn = other->isUntested && other->serial < proxy->serial;
            if (!othersTurn && CanMeet(*proxy, *other) && Touch(proxy->shape, other->shape)) {
                touching.emplace_back(*proxy, *other);
            }
        }
    }
    world.ForgetUntested();
    std::sort(touching.begin(), touching.end());
    // As much room as the list it copies, so that the copy grows only when that list has doubled.
    touchingBefore.reserve(touching.capacity());
}

// Once one side has heard, the other does too, so that it makes no difference which of them came first.
void Contacts::Deliver(const Pair& pair, ContactPhase phase) {
    if (!pair.IsLive()) return;
    const Side first(*pair.first, *pair.second);
    const Side second(*pair.second, *pair.first);
    first.Hear(phase, second);
    second.Hear(phase, first);
}

}  // namespace engine::physics
