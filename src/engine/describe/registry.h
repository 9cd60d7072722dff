#pragma once

#include <any>
#include <map>
#include <string>
#include <type_traits>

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
        factories[std::move(name)] = {factory, SignatureOf<Base, Args...>()};
    }

    bool HasFactory(std::string_view name) const { return factories.contains(name); }

    /// Null when no factory has this name. Throws a std::logic_error that names both signatures when the factory
    /// of this name builds something else or takes other arguments.
    template <class Base, class... Args>
    std::unique_ptr<Base> Make(std::string_view name, std::type_identity_t<Args>... args) const {
        const auto found = factories.find(name);
        if (found == factories.end()) return nullptr;
        const auto* factory = std::any_cast<Factory<Base, Args...>>(&found->second.make);
        if (!factory) ThrowMismatch(name, found->second.signature, SignatureOf<Base, Args...>());
        return (*factory)(std::forward<Args>(args)...);
    }

    /// Hooks of one moment run in the order of registration.
    void OnLoad(LoadMoment moment, std::function<void()> hook);
    void RunLoadHooks(LoadMoment moment) const;

private:
    template <class Base, class... Args>
    using Factory = std::unique_ptr<Base> (*)(Args...);
    struct NamedFactory {
        std::any make;
        std::string signature;  ///< As "Base(Args...)", for the error of a mismatch.
    };

    /// With const and reference, which typeid leaves out. Through a pointer, so that the type may be incomplete.
    template <class T>
    static std::string TypeText() {
        std::string text = DottedName(typeid(std::remove_reference_t<T>*));
        text.pop_back();
        if constexpr (std::is_lvalue_reference_v<T>) text += "&";
        if constexpr (std::is_rvalue_reference_v<T>) text += "&&";
        return text;
    }
    template <class Base, class... Args>
    static std::string SignatureOf() {
        std::string arguments;
        ((arguments += (arguments.empty() ? "" : ", ") + TypeText<Args>()), ...);
        return TypeText<Base>() + "(" + arguments + ")";
    }
    [[noreturn]] static void ThrowMismatch(std::string_view name, std::string_view registered, std::string_view asked);

    std::vector<const TypeInfo*> types;
    std::multimap<std::string_view, const TypeInfo*> byShortName;
    std::map<std::string, NamedFactory, std::less<>> factories;
    std::multimap<LoadMoment, std::function<void()>> loadHooks;
};

/// The registry of the current run.
Registry& RunRegistry();

}  // namespace engine
