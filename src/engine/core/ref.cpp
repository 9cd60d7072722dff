#include "engine/core/ref.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

/// Place 0 is never handed out, so a default Handle names nothing.
detail::Slot emptySlot{nullptr, 0};

/// It outlives every run, which keeps a Ref from an earlier run dead.
struct SlotTable {
    std::vector<detail::Slot> slots{emptySlot};
    std::vector<std::uint32_t> unused;
};

SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

constinit detail::Slot* detail::slots = &emptySlot;

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.unused.empty()) {
        ownHandle.index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back({nullptr, 1});
        detail::slots = table.slots.data();
    } else {
        ownHandle.index = table.unused.back();
        table.unused.pop_back();
    }
    detail::Slot& slot = table.slots[ownHandle.index];
    slot.target = this;
    ownHandle.generation = slot.generation;
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!ownHandle) return;
    detail::slots[ownHandle.index] = {nullptr, ownHandle.generation + 1};
    Table().unused.push_back(ownHandle.index);
}

constexpr std::string_view kClangAnonymous = "(anonymous namespace)";

void detail::ThrowDeadRef(const char* signature, bool wasSet) {
    // The signature ends in "[with T = Name]", the one way to name a type that may be incomplete.
    std::string_view type = signature;
    type.remove_prefix(std::min(type.rfind("T = ") + 4, type.size()));
    type = type.substr(0, type.find_first_of("];"));
    // Both compilers' spellings of an unnamed namespace read as GCC's.
    std::string name(type);
    for (std::size_t at = name.find(kClangAnonymous); at != std::string::npos; at = name.find(kClangAnonymous, at)) {
        name.replace(at, kClangAnonymous.size(), "{anonymous}");
    }
    throw std::runtime_error(fmt::format("used a reference to {} that {}", name, wasSet ? "is gone" : "was never set"));
}

}  // namespace engine
