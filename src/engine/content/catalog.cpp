/*
 * Indexes the content folder by path and turns its JSON files into entries when they are first
 * looked up. AddFolder records where the files are, Find and All lead to ParseFile, and AddEntry
 * stores what it yields, one entry for a plain file or one for each member of a library. Settings
 * files are read at once and attached to the entries they name, so the folders that hold those
 * must be added first. Faults are thrown as ContentError.
 */
#include "engine/content/catalog.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_value.h"

namespace engine::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJsonEnding = ".json";

std::string InResources(std::string_view path) {
    return fmt::format("resources/{}", path);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || fs::is_directory(file)) throw ContentError(fmt::format("{}: can't be read", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

void Catalog::AddFolder(const fs::path& folder) {
    std::error_code error;
    // Joining an empty name adds the closing separator, so the cut leaves no leading slash:
    // "content/ui/menu.json" in "content" becomes "ui/menu.json", and is listed as "ui/menu".
    const std::size_t prefix = (folder / "").generic_string().size();
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        if (!file->is_regular_file()) continue;
        const std::string path = file->path().generic_string().substr(prefix);
        if (path.ends_with(kJsonEnding)) {
            // A path that is listed already keeps its earlier file, since emplace doesn't replace.
            unparsed.emplace(path.substr(0, path.size() - kJsonEnding.size()), file->path());
        } else {
            otherFiles.emplace(path, file->path());
        }
    }
    // An error ends the loop above, so one check here covers both opening the folder and walking
    // it.
    if (error) throw ContentError(fmt::format("{}: not a content folder: {}", folder.string(), error.message()));
}

void Catalog::ApplySettings(const fs::path& file) {
    const NodePtr settings = ReadJson(file);
    for (const auto& [name, values] : settings->Members()) {
        Entry* asset = Find(name);
        if (!asset || !asset->assetType) values->Fail(fmt::format("there is no settings asset \"{}\"", name));
        values->Expect(Node::Kind::Object);
        // Kept in the order applied; Expand merges them in that order, so a later file lies over
        // an earlier one.
        asset->settings.push_back(values);
    }
}

Entry* Catalog::Find(std::string_view path) {
    Entry* entry = FindExactly(path);
    return entry ? entry : FindExactly(InResources(path));
}

Entry* Catalog::FindExactly(std::string_view path) {
    if (!entries.contains(path)) {
        ParseFile(path);
        // "enemies/rat" may be enemies/rat.json or the member "rat" of the library enemies.json,
        // so both are parsed. A path without a slash gives the same name twice, and the second
        // call finds nothing left to do.
        ParseFile(path.substr(0, path.rfind('/')));  // the library it may be in
    }
    const auto found = entries.find(path);
    return found == entries.end() ? nullptr : &found->second;
}

// Each ParseFile takes its file off `unparsed`, which ends the loop. The key is copied first
// because that erasure would destroy it while the path is still in use. The pointers returned stay
// good as more entries are added, since a map doesn't move its elements.
std::vector<Entry*> Catalog::All() {
    while (!unparsed.empty()) ParseFile(std::string(unparsed.begin()->first));
    std::vector<Entry*> all;
    for (auto& [path, entry] : entries) all.push_back(&entry);
    return all;
}

std::optional<std::string> Catalog::FindText(std::string_view path) const {
    auto found = otherFiles.find(path);
    if (found == otherFiles.end()) found = otherFiles.find(InResources(path));
    return found == otherFiles.end() ? std::nullopt : std::optional(ReadFile(found->second));
}

Entry& Catalog::AddText(std::string_view json) {
    const Source& source = sources.emplace_back(Source{"text"});
    // The count already includes the new source, so each text gets a number of its own: after two
    // other sources it is "text 3/Object".
    return AddEntry(fmt::format("text {}/Object", sources.size()), Parse(json, source), nullptr);
}

void Catalog::ForgetExpansions() {
    for (auto& [path, entry] : entries) entry.expansions.clear();
}

NodePtr Catalog::ReadJson(const fs::path& file) {
    return Parse(ReadFile(file), sources.emplace_back(Source{file.string()}));
}

void Catalog::ParseFile(std::string_view path) {
    const auto file = unparsed.find(path);
    if (file == unparsed.end()) return;
    const NodePtr root = ReadJson(file->second);
    // Erased once the file has parsed: one with a fault stays listed and throws again when next
    // asked for.
    unparsed.erase(file);

    const NodePtr library = root->Find("library");
    if (!library) {
        AddEntry(std::string(path), root, nullptr);
        return;
    }
    for (const auto& [key, value] : root->members) {
        if (key != "library" && key != "asset" && key != "let")
            value->Fail(fmt::format("a library has no \"{}\"", key));
    }
    for (const auto& [name, body] : library->Members()) {
        AddEntry(fmt::format("{}/{}", path, name), WithSource(*body, sources.emplace_back(*root->source)), root.get());
    }
}

Entry& Catalog::AddEntry(std::string path, const NodePtr& body, const Node* library) {
    Entry entry{.path = path, .body = body, .assetType = body->Find("asset")};
    if (entry.assetType) {
        // The body is changed in a clone, so the parsed tree keeps its "asset" member.
        auto fields = body->Clone();
        std::erase_if(fields->members, [](const Node::Member& member) { return member.key == "asset"; });
        entry.body = fields;
    }
    if (library) {
        // An entry's own asset type comes before its library's.
        if (!entry.assetType) entry.assetType = library->Find("asset");
        entry.libraryLets = library->Find("let");
    }
    const auto [place, isNew] = entries.emplace(path, std::move(entry));
    // The same path can arise twice, as from a/b.json and a member "b" of the library a.json.
    // `path` was copied into the map, so it can still be named here.
    if (!isNew) body->Fail(fmt::format("\"{}\" is also in {}", path, place->second.body->source->file));
    return place->second;
}

}  // namespace engine::content
