#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const fs::path& file) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

}  // namespace

void WriteFileDurably(const fs::path& file, std::string_view bytes) {
    const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!output.IsOpen()) Fail("write", file);
    while (!bytes.empty()) {
        const ssize_t written = write(output.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fdatasync(output.Number()) != 0) Fail("write", file);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail("read", file);
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = read(input.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".tmp";
    try {
        WriteFileDurably(draft, bytes);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

fs::path SetFileAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside);
    return aside;
}

}  // namespace engine
