#pragma once

#include <map>

#include "engine/describe/fields.h"

namespace engine {

enum class LoadMoment { Earliest, BeforeFirstScene, AfterFirstScene };

/// The types, factories and load-time hooks of a run. Each library fills it in its RegisterTypes function.
class Registry {
public:
    /// Components and assets that content may name, and classes that are found by marker.
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// By its full dotted name, or by its short name.
    const TypeInfo* Find(std::string_view name) const;
    /// In the order of registration.
    const std::vector<const TypeInfo*>& Types() const { return types; }

    template <class Marker>
    std::vector<const TypeInfo*> TypesMarked() const {
        std::vector<const TypeInfo*> marked;
        for (const TypeInfo* type : types) {
            if (type->markers.Find<Marker>()) marked.push_back(type);
        }
        return marked;
    }

    /// Lets Make<Base, Args...> build a T by its full dotted name, or by the name given.
    template <class T, class Base, class... Args>
    void AddFactory(std::string name = DottedName(typeid(T))) {
        const Factory<Base, Args...> factory = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<T>(std::forward<Args>(args)...);
        };
        factories[std::move(name)] = factory;
    }

    bool HasFactory(std::string_view name) const { return factories.contains(name); }

    /// Null when no factory of this name builds a Base from these arguments.
    template <class Base, class... Args>
    std::unique_ptr<Base> Make(std::string_view name, std::type_identity_t<Args>... args) const {
        const auto found = factories.find(name);
        const auto* factory =
            found == factories.end() ? nullptr : std::any_cast<Factory<Base, Args...>>(&found->second);
        return factory ? (*factory)(std::forward<Args>(args)...) : nullptr;
    }

    /// Hooks of one moment run in the order of registration.
    void OnLoad(LoadMoment moment, std::function<void()> hook);
    void RunLoadHooks(LoadMoment moment) const;

private:
    template <class Base, class... Args>
    using Factory = std::unique_ptr<Base> (*)(Args...);

    std::vector<const TypeInfo*> types;
    std::multimap<std::string_view, const TypeInfo*> byShortName;
    std::map<std::string, std::any, std::less<>> factories;
    std::multimap<LoadMoment, std::function<void()>> loadHooks;
};

/// The registry of the current run.
Registry& RunRegistry();

}  // namespace engine
