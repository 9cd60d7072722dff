/*
 * Registering a type appends it to a list and files the same pointer under its short name, so a
 * lookup narrows by short name before it compares full names. Load hooks sit in a multimap keyed
 * by moment, which keeps equal keys in the order they were added.
 */
#include "engine/describe/registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void Registry::Add(const TypeInfo& type) {
    if (std::ranges::find(types, &type) != types.end()) return;
    types.push_back(&type);
    // The key is a view into the type's own name, so the type must outlive the registry and keep
    // its name.
    byShortName.emplace(type.ShortName(), &type);
}

// A bare name shared by several types yields the first registered, unless one has exactly that as
// its full name. A dotted name must match in full or the result is null.
const TypeInfo* Registry::Find(std::string_view name) const {
    const bool isShort = name.find('.') == std::string_view::npos;
    const auto [first, last] = byShortName.equal_range(name.substr(name.rfind('.') + 1));
    const auto exact = std::find_if(first, last, [name](const auto& entry) { return entry.second->name == name; });
    if (exact != last) return exact->second;
    return isShort && first != last ? first->second : nullptr;
}

void Registry::OnLoad(LoadMoment moment, std::function<void()> hook) {
    loadHooks.emplace(moment, std::move(hook));
}

void Registry::ThrowMismatch(std::string_view name, std::string_view registered, std::string_view asked) {
    throw std::logic_error(fmt::format("{} was registered as {} and asked for as {}", name, registered, asked));
}

void Registry::RunLoadHooks(LoadMoment moment) const {
    const auto [first, last] = loadHooks.equal_range(moment);
    std::for_each(first, last, [](const auto& entry) { entry.second(); });
}

Registry& RunRegistry() {
    return RunSingleton<Registry>();
}

}  // namespace engine
