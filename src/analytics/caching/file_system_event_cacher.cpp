#include "analytics/caching/file_system_event_cacher.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <ranges>
#include <utility>

#include "analytics/core/constants.h"
#include "analytics/core/quenfel_logs.h"
#include "analytics/utilities/io_utils.h"
#include "engine/storage/files.h"
#include "engine/time/date_time.h"

namespace Vornic::Quenfel::Caching {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TAG = "FileSystemEventCacher";
constexpr std::string_view kFilePrefix = "events_";
constexpr std::string_view kNameUpdated = "Events file name updated";

class FileSystemCachedData : public IFileSystemCachedData {
public:
    FileSystemCachedData(fs::path fileInfo, std::vector<Json> read)
        : file(std::move(fileInfo)), events(std::move(read)) {}

    const fs::path& FileInfo() const override { return file; }
    const std::vector<Json>& Events() const override { return events; }

private:
    fs::path file;
    std::vector<Json> events;
};

/// 0 for a name that is not ours.
std::int64_t NumberOf(const fs::path& file) {
    constexpr std::int64_t kBeyondAnyDate = 1'000'000'000'000;
    const std::string name = file.filename().string();
    std::int64_t number = 0;
    if (name.starts_with(kFilePrefix))
        std::from_chars(name.data() + kFilePrefix.size(), name.data() + name.size(), number);
    return number < kBeyondAnyDate ? number : 0;
}

}  // namespace

FileSystemEventCacher::FileSystemEventCacher(const Path& dataFolder, std::string_view passPhrase)
    : ROOT_DIR(dataFolder / Constants::EVENT_CACHE_DIR), cipher(passPhrase) {
    for (const std::string& line : ClearTheWay({})) QuenfelLogs::Warning(line, TAG);
    try {
        engine::MakeFolders(ROOT_DIR);
    } catch (const std::system_error&) {
        // A folder that can't be made shows at the first append.
    }
    FetchCachedFiles();
    SetCurrentEventCacheFilePath();
    QuenfelLogs::Info(kNameUpdated, TAG);
}

void FileSystemEventCacher::FetchCachedFiles() {
    std::vector<std::pair<std::int64_t, Path>> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(ROOT_DIR, error)) {
        if (entry.is_regular_file(error)) files.emplace_back(NumberOf(entry.path()), entry.path());
    }
    // Oldest first by the number in the name, the second at which the file was started: a file's own times are no
    // guide, as the folder's system may keep no creation time, and rewriting a file that failed to send, or copying
    // the folder, renews its modification time.
    std::ranges::sort(files);
    for (const auto& [number, file] : files) {
        const std::string name = file.filename().string();
        if (name.starts_with('.')) {
            QuenfelLogs::Warning("File name can not start with dot(.) -> " + name, "FetchCachedFiles");
            RemoveFile(file);
        } else {
            _cachedFiles.push_back(file);
            lastFileNumber = std::max(lastFileNumber, number);
        }
    }
}

int FileSystemEventCacher::MaxEventCountInFile() {
    const std::lock_guard guard(lock);
    return _maxEventCountInFile;
}

void FileSystemEventCacher::SetMaxEventCountInFile(int count) {
    const std::lock_guard guard(lock);
    _maxEventCountInFile = count;
}

void FileSystemEventCacher::SetCurrentEventCacheFilePath() {
    const std::int64_t now =
        std::chrono::floor<std::chrono::seconds>(engine::DateTime::UtcNow().SinceUnixEpoch()).count();
    // A number is used up by the first append, so that idle passes don't run ahead of the clock.
    _currentEventCacheFilePath = ROOT_DIR / fmt::format("{}{}.dat", kFilePrefix, std::max(now, lastFileNumber + 1));
    _eventCountInFile = 0;
}

void FileSystemEventCacher::AddFileToList(const Path& file) {
    _cachedFiles.push_back(file);
    lastFileNumber = NumberOf(file);
}

void FileSystemEventCacher::RemoveFileFromList(const Path& file) {
    const auto listed = std::ranges::find(_cachedFiles, file.native(), &Path::native);
    if (listed != _cachedFiles.end()) _cachedFiles.erase(listed);
}

void FileSystemEventCacher::RemoveFile(const Path& file) {
    const std::lock_guard guard(lock);
    RemoveFileFromList(file);
    try {
        engine::RemoveFile(file);
    } catch (const std::system_error& error) {
        QuenfelLogs::Warning(error.what(), TAG);
    }
}

std::vector<std::string> FileSystemEventCacher::ClearTheWay(const Path& file) {
    std::vector<std::string> cleared;
    const auto setAside = [&](const Path& obstacle) {
        try {
            const Path aside = engine::SetFileAside(obstacle);
            cleared.push_back(fmt::format("{} was in the way of the event cache; it is kept as {}", obstacle.string(),
                                          aside.filename().string()));
        } catch (const std::system_error& error) {
            cleared.push_back(error.what());
        }
    };
    std::error_code error;
    for (const Path& folder : {ROOT_DIR.parent_path(), ROOT_DIR}) {
        const fs::file_status status = fs::status(folder, error);
        if (fs::exists(status) && !fs::is_directory(status)) setAside(folder);
    }
    if (!file.empty()) {
        const fs::file_status status = fs::symlink_status(file, error);
        if (fs::exists(status) && !fs::is_regular_file(status)) setAside(file);
    }
    return cleared;
}

void IEventCacher::CacheEvent(const Json& event) {
    CacheEventText(event.dump());
}

void FileSystemEventCacher::CacheEventText(std::string_view text) {
    if (QuenfelLogs::Writes(LogLevel::Info)) QuenfelLogs::Info(fmt::format("Cache Event: {}", text), TAG);
    const std::string line = cipher.Encrypt(text) + '\n';

    std::unique_lock guard(lock);
    std::string failure;
    std::vector<std::string> cleared;
    const auto append = [&] {
        try {
            if (_eventCountInFile == 0) engine::MakeFolders(ROOT_DIR);
            Utilities::IOUtils::AppendStringToFile(_currentEventCacheFilePath, line);
            failure.clear();
        } catch (const std::system_error& error) {
            failure = error.what();
        }
    };
    if (_eventCountInFile == 0) AddFileToList(_currentEventCacheFilePath);
    append();
    // Something of ours that is not what it should be, such as a file where the folder goes, is moved away once.
    if (!failure.empty()) {
        cleared = ClearTheWay(_currentEventCacheFilePath);
        if (!cleared.empty()) append();
    }
    // A failed append may have left half a line, which would spoil the next one.
    const bool startsNewFile = ++_eventCountInFile > _maxEventCountInFile || !failure.empty();
    if (startsNewFile) SetCurrentEventCacheFilePath();
    // A full or read-only disk fails every append: it is said once, and again once it has passed and comes back.
    const bool wasFailing = std::exchange(isFailing, !failure.empty());
    guard.unlock();

    for (const std::string& clearing : cleared) QuenfelLogs::Warning(clearing, TAG);
    if (!failure.empty() && !wasFailing) QuenfelLogs::Error("Couldn't cache event: " + failure, TAG);
    if (failure.empty() && wasFailing) QuenfelLogs::Info("Caching events again", TAG);
    if (startsNewFile) QuenfelLogs::Info(kNameUpdated, TAG);
}

std::vector<std::unique_ptr<ICachedData>> FileSystemEventCacher::GetEvents(std::stop_token stop) {
    std::unique_lock guard(lock);
    SetCurrentEventCacheFilePath();
    const std::vector<Path> closedFiles = _cachedFiles;
    guard.unlock();
    QuenfelLogs::Info(kNameUpdated, TAG);

    std::vector<std::unique_ptr<ICachedData>> batches;
    for (const Path& file : closedFiles) {
        if (stop.stop_requested()) break;
        std::optional<std::vector<Json>> events = GetEventsFromFile(file, stop);
        if (stop.stop_requested()) break;  // what was read of the file is dropped, and the file stays as it is
        if (events) {
            batches.push_back(std::make_unique<FileSystemCachedData>(file, std::move(*events)));
        } else {
            RemoveFile(file);
        }
    }
    return batches;
}

std::optional<std::vector<Json>> FileSystemEventCacher::GetEventsFromFile(const Path& file, std::stop_token stop) {
    QuenfelLogs::Info(fmt::format("Found '{}' File", file.filename().string()), TAG);
    std::optional<std::string> text;
    try {
        const std::lock_guard guard(lock);
        text = Utilities::IOUtils::ReadAllFromFile(file);
        if (!text) throw std::runtime_error(file.string() + " is missing");
    } catch (const std::exception& error) {
        QuenfelLogs::Warning(fmt::format("Error when reading file: {}! Removing file...", error.what()), TAG);
        return std::nullopt;
    }
    if (text->find_first_not_of('\n') == std::string::npos) {
        QuenfelLogs::Warning("File is empty! Removing file...", TAG);
        return std::nullopt;
    }

    // A file may hold a great many lines, so a stop is looked for at each, and damage is told once for the file.
    std::vector<Json> events;
    std::string firstDamage;
    std::int64_t damagedLines = 0;
    for (const auto line : std::views::split(*text, '\n')) {
        if (stop.stop_requested()) return std::nullopt;
        try {
            if (!line.empty()) events.push_back(ReadLine({line.begin(), line.end()}));
        } catch (const std::exception& error) {
            if (damagedLines++ == 0) firstDamage = error.what();
        }
    }
    if (damagedLines > 0) {
        QuenfelLogs::Warning(
            fmt::format("Error when reading event: {}! Skipping event... ({} of {} lines of '{}')", firstDamage,
                        damagedLines, damagedLines + std::ssize(events), file.filename().string()),
            "GetEventsFromFile");
    }
    return events;
}

Json FileSystemEventCacher::ReadLine(std::string_view line) const {
    const std::optional<std::string> text = cipher.Decrypt(line);
    if (!text) throw std::runtime_error("the line can't be deciphered");
    Json event = Json::parse(*text);
    if (!event.is_object()) throw std::runtime_error("the line holds no JSON object");
    return event;
}

void FileSystemEventCacher::OnTrackResult(bool success, const ICachedData& batch,
                                          const std::vector<Json>* failedEvents) {
    const Path& file = dynamic_cast<const IFileSystemCachedData&>(batch).FileInfo();
    if (!success && failedEvents) {
        UpdateFileWithEvents(file, *failedEvents);
    } else {
        RemoveFile(file);
    }
}

void FileSystemEventCacher::UpdateFileWithEvents(const Path& file, const std::vector<Json>& events) {
    QuenfelLogs::Info("UpdateFileWithEvents", TAG);
    std::string text;
    for (const Json& event : events) text += cipher.Encrypt(event.dump()) + '\n';
    // The leading dot has the next start delete a draft that a kill left behind, rather than send it.
    const Path draft = ROOT_DIR / ("." + file.filename().string());
    engine::WriteFileDurably(draft, text + '\n');
    const std::lock_guard guard(lock);
    engine::RenameFile(draft, file);
}

}  // namespace Vornic::Quenfel::Caching
