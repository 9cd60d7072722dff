#include "analytics/utilities/io_utils.h"

#include <fcntl.h>

#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"

namespace Vornic::Quenfel::Utilities::IOUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void AppendStringToFile(const std::filesystem::path& path, std::string_view text) {
    if (text.empty()) return;
    const engine::FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file.IsOpen()) throw std::system_error(errno, std::generic_category(), path.string());
    std::string bytes(lseek(file.Number(), 0, SEEK_END) == 0 ? kByteOrderMark : "");
    bytes += text;
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written != std::ssize(bytes))
        throw std::system_error(written < 0 ? errno : ENOSPC, std::generic_category(), path.string());
}

std::optional<std::string> ReadAllFromFile(const std::filesystem::path& path) {
    std::optional<std::string> text = engine::ReadFile(path);
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace Vornic::Quenfel::Utilities::IOUtils
