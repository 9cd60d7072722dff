/*
 * Wraps the system's file calls so that a failure becomes an exception. Writing, syncing,
 * renaming, removing and making folders first ask the installed hook through Before. ReplaceFile
 * joins the parts: it writes and syncs a draft, then renames it over the target, which keeps its
 * old content until then.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <mutex>
#include <utility>

#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default reads errno at the call, before the formatting here can change it.
[[noreturn]] void Fail(const char* action, const fs::path& file, int reason = errno) {
    throw std::system_error(reason, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

std::mutex faultsLock;
// Callers hold faultsLock for as long as they use the reference.
FileFaults& Faults() {
    static FileFaults faults;
    return faults;
}

/// Asks the hook before a step, and throws the failure it chooses.
void Before(FileStep step, const fs::path& file, const char* action) {
    // The hook is copied and then run without the lock, so it may itself call SetFileFaults or
    // change files without a deadlock.
    FileFaults faults;
    {
        const std::lock_guard guard(faultsLock);
        faults = Faults();
    }
    if (!faults) return;
    if (const int reason = faults(step, file)) Fail(action, file, reason);
}

void WriteAll(int output, std::string_view bytes, const fs::path& file) {
    Before(FileStep::Write, file, "write");
    // write() may take part of the bytes: if it takes 3 of 10, the next turn offers the other 7.
    // An interrupted call is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(output, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

FileFaults SetFileFaults(FileFaults faults) {
    const std::lock_guard guard(faultsLock);
    return std::exchange(Faults(), std::move(faults));
}

void WriteFileDurably(const fs::path& file, std::string_view bytes) {
    const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!output.IsOpen()) Fail("write", file);
    WriteAll(output.Number(), bytes, file);
    Before(FileStep::Sync, file, "sync");
    if (fdatasync(output.Number()) != 0) Fail("sync", file);
}

void AppendToFile(const fs::path& file, std::string_view bytes, std::string_view header) {
    if (bytes.empty()) return;
    const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!output.IsOpen()) Fail("write", file);
    // The offset of the end is the file's size, so 0 means new or empty. O_APPEND puts the bytes
    // at the end whatever the offset.
    if (header.empty() || lseek(output.Number(), 0, SEEK_END) != 0) {
        WriteAll(output.Number(), bytes, file);
    } else {
        WriteAll(output.Number(), std::string(header).append(bytes), file);
    }
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        // ENOTDIR means that something above the file is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", file);
    }
    std::string bytes;
    std::array<char, 16384> block{};
    // A count of 0 is the end of the file; a negative one enters the loop to be checked.
    while (const ssize_t count = read(input.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) MakeFolders(file.parent_path());
    // Beside the target, since a rename cannot cross file systems.
    const fs::path draft = file.string() + ".tmp";
    try {
        WriteFileDurably(draft, bytes);
        RenameFile(draft, file);
    } catch (const std::system_error&) {
        // Not RemoveFile, which asks the hook and can throw, hiding the first error.
        unlink(draft.c_str());
        throw;
    }
}

void RenameFile(const fs::path& from, const fs::path& to) {
    Before(FileStep::Rename, to, "rename");
    if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void RemoveFile(const fs::path& file) {
    Before(FileStep::Remove, file, "remove");
    if (remove(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    // A folder that exists is no step, so the hook is not asked.
    if (fs::is_directory(folder, error)) return;
    Before(FileStep::MakeFolder, folder, "make");
    fs::create_directories(folder, error);
    if (error) Fail("make", folder, error.value());
}

fs::path AsideName(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    std::error_code error;
    // exists() follows links, so a link to nothing needs the second test to count as taken.
    for (int number = 2; fs::exists(aside, error) || fs::is_symlink(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    return aside;
}

fs::path SetFileAside(const fs::path& file) {
    fs::path aside = AsideName(file);
    RenameFile(file, aside);
    return aside;
}

}  // namespace engine
