#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "analytics/caching/event_cacher.h"
#include "engine/crypto/crypto.h"

namespace Vornic::Quenfel {

namespace Utilities {
/// The cipher of the cache's lines.
using SecurityUtils = engine::PassPhraseCipher;
}  // namespace Utilities

namespace Caching {

class IFileSystemCachedData : public ICachedData {
public:
    virtual const std::filesystem::path& FileInfo() const = 0;
};

/// Keeps each event as one enciphered line of a file, and each file as one batch. Files of earlier runs come first.
class FileSystemEventCacher : public IEventCacher {
public:
    FileSystemEventCacher(const std::filesystem::path& dataFolder, std::string_view passPhrase);

    /// A file is closed once it holds more than this.
    int MaxEventCountInFile();
    void SetMaxEventCountInFile(int count);

    void CacheEventText(std::string_view event) override;
    std::vector<std::unique_ptr<ICachedData>> GetEvents(std::stop_token stop) override;
    void OnTrackResult(bool success, const ICachedData& batch, const std::vector<Json>* failedEvents) override;

    /// The event on one line of a cache file. Throws when it holds none.
    Json ReadLine(std::string_view line) const;

private:
    using Path = std::filesystem::path;

    void FetchCachedFiles();
    /// Nothing for a file that is to be removed, and for one whose reading the token stopped.
    std::optional<std::vector<Json>> GetEventsFromFile(const Path& file, std::stop_token stop);
    void UpdateFileWithEvents(const Path& file, const std::vector<Json>& events);
    void RemoveFile(const Path& file);

    // These want the lock held.
    /// Sets aside what stands where the cache's folders or `file` should be. Gives a log line for each.
    std::vector<std::string> ClearTheWay(const Path& file);
    void SetCurrentEventCacheFilePath();
    void AddFileToList(const Path& file);
    void RemoveFileFromList(const Path& file);

    const Path ROOT_DIR;
    const Utilities::SecurityUtils cipher;

    std::mutex lock;  ///< Guards what follows and the files. Nothing slow or foreign runs under it.
    int _maxEventCountInFile = 10;
    int _eventCountInFile = 0;
    std::int64_t lastFileNumber = 0;
    bool isFailing = false;  ///< The last append failed; the next failure is not reported again.
    Path _currentEventCacheFilePath;
    std::vector<Path> _cachedFiles;
};

}  // namespace Caching
}  // namespace Vornic::Quenfel
