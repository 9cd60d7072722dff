#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/content/node.h"

namespace engine::content {

/// One named thing of the content, as written.
struct Entry {
    std::string path;
    NodePtr body;
    NodePtr assetType;    ///< Null for an object template.
    NodePtr libraryLets;  ///< The "let" of its library, if any.
    std::vector<NodePtr> settings;

    std::unordered_map<std::uint64_t, NodePtr> expansions;  ///< By the hash of the arguments.
    bool isExpanding = false;
    bool isUsedAsBase = false;
};

/// Finds the content's files and parses each when it is first asked for.
class Catalog {
public:
    void AddFolder(const std::filesystem::path& folder);
    /// Lays a settings file over the assets it names.
    void ApplySettings(const std::filesystem::path& file);

    /// Looks in resources/ too. Null when there is no such thing.
    Entry* Find(std::string_view path);
    std::vector<Entry*> All();
    std::optional<std::string> FindText(std::string_view path) const;
    /// An entry that belongs to no file.
    Entry& AddText(std::string_view json);
    /// Lets go of every entry's expansions; they are made again when asked for.
    void ForgetExpansions();

private:
    Entry* FindExactly(std::string_view path);
    void ParseFile(std::string_view path);
    Entry& AddEntry(std::string path, const NodePtr& body, const Node* library);
    NodePtr ReadJson(const std::filesystem::path& file);

    std::map<std::string, std::filesystem::path, std::less<>> unparsed;
    std::map<std::string, std::filesystem::path, std::less<>> otherFiles;
    std::map<std::string, Entry, std::less<>> entries;
    std::deque<Source> sources;
};

}  // namespace engine::content
