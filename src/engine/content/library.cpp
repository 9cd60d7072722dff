/*
 * Turns catalog entries and values written in place into assets and templates, and keeps them in
 * tables so that later requests get the same object. A request that misses its table expands the
 * entry, stores an empty object and lets a Reader fill it. Template fields receive promises
 * instead, which are built on first use or one by one through BuildNextNamed. CheckAll builds
 * eagerly, so that faults show at once. The Content functions at the end forward to the Library of
 * the current run.
 */
#include "engine/content/library.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/expander.h"
#include "engine/content/project.h"
#include "engine/content/reader.h"
#include "engine/describe/registry.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace content {
namespace {

// An entry is known by its address, so it must not move while the tables hold something built from
// it.
std::uint64_t IdentityOf(const Entry& entry) {
    return reinterpret_cast<std::uintptr_t>(&entry);
}

/// A thing is in its table while it is read, so that it may lead back to itself; it must not stay there half read.
template <class Table, class Read>
void ReadOrForget(Table& table, const typename Table::key_type& key, Read read) {
    try {
        read();
    } catch (...) {
        table.erase(key);
        throw;
    }
}

}  // namespace

Library& Library::Current() {
    return RunSingleton<Library>();
}

bool Library::IsAssetOf(const Entry& entry, const TypeInfo& type) {
    // Accepts the short or the full type name. Text() has already thrown for a value that isn't a
    // text, so the second test can read the field directly. An entry without an asset type is no
    // asset.
    return entry.assetType && (entry.assetType->Text() == type.ShortName() || entry.assetType->text == type.name);
}

std::shared_ptr<void> Library::AssetOf(Entry& entry, const TypeInfo& type) {
    const Key key{IdentityOf(entry), &type};
    // Looked up before the type check and the expansion, so both are paid for only until the asset
    // is built.
    if (const auto known = assets.find(key); known != assets.end()) return known->second;
    if (!IsAssetOf(entry, type)) entry.body->Fail(fmt::format("expected \"asset\": \"{}\"", type.ShortName()));
    // The temporary pointer from Expand lives until BuildAsset returns, so the tree survives even
    // when the catalog forgets its expansions at the end of the build.
    return BuildAsset(key, *Expand(catalog, entry));
}

std::shared_ptr<void> Library::AssetOf(const Node& value, const TypeInfo& type) {
    const Key key{value.Hash(), &type};
    const auto known = assets.find(key);
    return known != assets.end() ? known->second : BuildAsset(key, value);
}

std::shared_ptr<void> Library::BuildAsset(Key key, const Node& value) {
    const TypeInfo& type = *key.second;
    if (!type.make) value.Fail(fmt::format("{} can't be an asset", type.name));
    // The new object is made before the table slot, so a throwing make() leaves no empty entry.
    // The local pointer keeps the asset alive on its own.
    std::shared_ptr<void> asset = assets[key] = type.make();
    const Building building(*this);
    ReadOrForget(assets, key, [&] { Reader().ReadRecord(value, asset.get(), type); });
    return asset;
}

// Builds nest when reading one thing asks for another. A template that needs an asset takes the
// depth from 1 to 2 and back, and expansions are dropped only when it returns to 0.
Library::Building::Building(Library& library) : library(library) {
    ++library.buildDepth;
}

// Runs on a fault too, so the depth can't stay raised. During a check the expansions are kept,
// because CheckAll expands the entries first and then builds from them.
Library::Building::~Building() {
    // What a build expanded is seldom asked for again, and the run would keep it for good.
    if (--library.buildDepth == 0 && !library.isChecking) library.catalog.ForgetExpansions();
}

Object& Library::TemplateOf(Entry& entry) {
    const Key key{IdentityOf(entry), nullptr};
    if (const auto known = templates.find(key); known != templates.end()) return *known->second;
    if (entry.assetType) entry.assetType->Fail("this is an asset, and a template is expected");
    // Names the root after the last part of the path: "ui/button" gives "button". Without a slash,
    // rfind returns npos, npos + 1 wraps to 0 and the whole path is used.
    return BuildTemplate(key, *Expand(catalog, entry), entry.path.substr(entry.path.rfind('/') + 1));
}

// A promise of a template, holding what is needed to build it later.
class Library::NamedTemplate final : public detail::TemplateSource {
public:
    NamedTemplate(Library& library, Entry& entry, const ValueType& type, const Node& place)
        : library(library), entry(entry), type(type), place(place.DeriveText(place.text)) {}

    UntypedRef Build() const override {
        // Later calls return the first result. If the build throws, `built` stays empty and the
        // next call tries again.
        if (!built.handle) built = RootAs(library.TemplateOf(entry), type, *place);
        return built;
    }
    bool IsBuilt() const { return static_cast<bool>(built.handle); }

private:
    Library& library;
    Entry& entry;
    const ValueType& type;
    NodePtr place;  ///< Where it was first named, for the fault.
    mutable UntypedRef built;
};

detail::TemplateValue Library::TemplateNamed(Entry& entry, const ValueType& type, const Node& place) {
    // Building at once brings out the faults of the named template during the check. It also means
    // that no promise is added to `named` meanwhile.
    if (isChecking) return {RootAs(TemplateOf(entry), type, place), nullptr};
    auto& promise = named[{&entry, &type}];
    // There is one promise for an entry and type, owned by `named`; the queue holds plain pointers
    // in the order of first naming. A later naming reuses the promise, and with it the first
    // place.
    if (!promise) namedInTurn.push_back((promise = std::make_unique<NamedTemplate>(*this, entry, type, place)).get());
    return {{}, promise.get()};
}

Object& Library::TemplateOf(const Node& value) {
    const Key key{value.Hash(), nullptr};
    const auto known = templates.find(key);
    return known != templates.end() ? *known->second : BuildTemplate(key, value, "Object");
}

Object& Library::BuildTemplate(Key key, const Node& value, std::string name) {
    // The tree is owned through a pointer in the table, so this reference stays valid while nested
    // builds add more templates.
    Object& root = *(templates[key] = SceneGraph::NewTree(std::move(name)));
    const Building building(*this);
    ReadOrForget(templates, key, [&] { Reader().ReadTree(value, root); });
    return root;
}

void Library::CheckAll() {
    isChecking = true;
    // Resets the flag on a fault as well; otherwise the Library would go on building eagerly and
    // keeping expansions.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isChecking};
    std::vector<Entry*> entries = catalog.All();
    std::erase_if(entries, [](const Entry* entry) { return NeedsArguments(*entry); });
    // Must finish for all entries before the loop below reads isUsedAsBase, as a base may come
    // earlier in the list than its user.
    for (Entry* entry : entries) Expand(catalog, *entry);  // which shows what is used as a base

    for (const std::string& scene : ProjectSettings::Current().scenes) {
        Entry* entry = catalog.Find(scene);
        if (!entry) catalog.Find("project")->body->Fail(fmt::format("there is no scene \"{}\"", scene));
        TemplateOf(*entry);
    }
    for (Entry* entry : entries) {
        // A base is left out unless it lies under "resources/"; if it is a scene, it was built
        // above anyway.
        if (!entry->isUsedAsBase || entry->path.starts_with("resources/")) Check(*entry);
    }
    // Checking is still on, so Build adds no promises and the map doesn't change under this loop.
    for (const auto& [what, promise] : named) promise->Build();  // those named before the check began
}

// Also true while the template is still being read, because it enters the table first.
bool Library::IsTemplateBuilt(const Entry& entry) const {
    return templates.contains({IdentityOf(entry), nullptr});
}

// Promises already kept through use are dropped first, so a call that returns true has tried a
// template not built through its promise before.
bool Library::BuildNextNamed() {
    while (!namedInTurn.empty() && namedInTurn.front()->IsBuilt()) namedInTurn.pop_front();
    if (namedInTurn.empty()) return false;
    // Still valid after the pop, since `named` owns the promise.
    NamedTemplate& next = *namedInTurn.front();
    namedInTurn.pop_front();  // A fault is reported once.
    next.Build();
    return true;
}

void Library::Check(Entry& entry) {
    if (entry.assetType) {
        const TypeInfo* type = RunRegistry().Find(entry.assetType->Text());
        if (!type) entry.assetType->Fail(fmt::format("unknown asset type \"{}\"", entry.assetType->text));
        // Expanding is the whole check for a list; anything else without an asset type must build
        // as a template.
        AssetOf(entry, *type);
    } else if (Expand(catalog, entry)->kind != Node::Kind::List) {
        TemplateOf(entry);
    }
}

}  // namespace content

using content::Library;

// An unknown path gives null, while an entry of another asset type is a fault.
std::shared_ptr<void> Content::detail::FindAsset(std::string_view path, const TypeInfo& type) {
    content::Entry* entry = Library::Current().catalog.Find(path);
    return entry ? Library::Current().AssetOf(*entry, type) : nullptr;
}

// Builds the template at once if needed, without a promise. The address points into the tree that
// the Library owns.
const void* Content::detail::FindTemplate(std::string_view path, const ValueType& type) {
    content::Entry* entry = Library::Current().catalog.Find(path);
    if (!entry) return nullptr;
    return content::RootAs(Library::Current().TemplateOf(*entry), type, *entry->body).address;
}

// Only looks at the entry and builds nothing, so true doesn't mean that the template is free of
// faults.
bool Content::HasTemplate(std::string_view path) {
    const content::Entry* entry = Library::Current().catalog.Find(path);
    return entry && !entry->assetType;
}

bool Content::IsTemplateBuilt(std::string_view path) {
    const content::Entry* entry = Library::Current().catalog.Find(path);
    return entry && Library::Current().IsTemplateBuilt(*entry);
}

std::optional<std::string> Content::FindText(std::string_view path) {
    return Library::Current().catalog.FindText(path);
}

Template<Object> Content::ParseTemplate(std::string_view json) {
    Library& library = Library::Current();
    return Template<Object>(&library.TemplateOf(library.catalog.AddText(json)));
}

bool Content::BuildNextNamedTemplate() {
    return Library::Current().BuildNextNamed();
}

void Content::CheckAll() {
    Library::Current().CheckAll();
}

}  // namespace engine
