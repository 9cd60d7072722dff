#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/storage/preference_file.h"

namespace engine {

/// The run's preferences and the thread that writes them. The game uses preferences.h; the Engine drives this, as
/// RunSingleton<PreferenceStore>(). The file only ever shows the values as they stood at a Commit.
class PreferenceStore {
public:
    ~PreferenceStore();  // NOLINT(bugprone-exception-escape): see its definition

    /// Reads the folder's file; values set before this hold over it. Throws when another process has the folder.
    void Open(const std::filesystem::path& folder);
    /// Between frames: hands the changes so far to the writer. Allocates nothing unless a text has grown.
    void Commit();
    /// Commits, and returns once that is written or has failed.
    void Flush();
    /// Flushes, and lets go of the folder.
    void Close();

    /// Null when the key has no value.
    const PreferenceValue* Find(std::string_view key) const;
    /// The key's value, to be changed.
    std::optional<PreferenceValue>& Edit(std::string_view key);
    void DeleteAll();
    /// A key's value cannot be used (it was read as another kind than it holds, say): says so once for the key, and
    /// has the file as it was found kept aside before it is next written.
    void NoteUnusable(std::string_view key, std::string_view why);

private:
    struct Entry {
        std::optional<PreferenceValue> current;
        std::optional<PreferenceValue> committed;
        bool isEdited = false;
    };

    void WriteUntilClosed();
    PreferenceValues CommittedValues() const;
    void TrySave(const PreferenceValues& values, bool keepFound);

    /// Its entries come from the block pool, so that a key saved for the first time mid-run asks nothing of the heap
    /// once the run has warmed up.
    std::map<std::string, Entry, std::less<>, block_pool::Allocator<std::pair<const std::string, Entry>>> entries;
    std::vector<Entry*> edited;
    std::set<std::string, std::less<>> wronglyRead;

    std::optional<PreferenceFile> file;
    std::thread writer;
    bool isFailing = false;  ///< The writer's own.

    std::mutex mutex;  ///< Guards what follows, the committed values, and adding to `entries`.
    std::condition_variable changed;
    bool hasUnsaved = false;
    bool isFlushing = false;
    bool isClosing = false;
    bool keepsFound = false;
};

}  // namespace engine
