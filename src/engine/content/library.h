#pragma once

#include <deque>

#include "engine/content/catalog.h"
#include "engine/describe/type_info.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace engine::content {

/// The run's assets and templates, each built once from the catalog.
class Library {
public:
    static Library& Current();

    std::shared_ptr<void> AssetOf(Entry& entry, const TypeInfo& type);
    /// An asset written in place; those that say the same are one.
    std::shared_ptr<void> AssetOf(const Node& value, const TypeInfo& type);
    Object& TemplateOf(Entry& entry);
    Object& TemplateOf(const Node& value);
    /// What a Template field that names an entry holds: a promise of the template, kept until it is first used. While
    /// everything is being checked, the template itself.
    detail::TemplateValue TemplateNamed(Entry& entry, const ValueType& type, const Node& place);
    static bool IsAssetOf(const Entry& entry, const TypeInfo& type);

    void CheckAll();
    /// Builds the template that was named first of those not built yet. False when there is none left.
    bool BuildNextNamed();
    bool IsTemplateBuilt(const Entry& entry) const;

    Catalog catalog;

private:
    /// An entry's address or a value's hash, and the type it is read as.
    using Key = std::pair<std::uint64_t, const TypeInfo*>;

    std::shared_ptr<void> BuildAsset(Key key, const Node& value);
    Object& BuildTemplate(Key key, const Node& value, std::string name);
    void Check(Entry& entry);

    class NamedTemplate;
    /// Marks a build, within which expansions are kept.
    struct Building {
        explicit Building(Library& library);
        ~Building();
        Library& library;
    };

    std::map<Key, std::shared_ptr<void>> assets;
    std::map<Key, std::unique_ptr<Object>> templates;
    std::map<std::pair<const Entry*, const ValueType*>, std::unique_ptr<NamedTemplate>> named;
    std::deque<NamedTemplate*> namedInTurn;
    bool isChecking = false;
    int buildDepth = 0;
};

}  // namespace engine::content
