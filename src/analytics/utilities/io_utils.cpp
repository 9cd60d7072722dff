/*
 * Appends to and reads text files that start with a byte-order mark, hiding the mark from callers:
 * writing supplies it and reading takes it off.
 */
#include "analytics/utilities/io_utils.h"

#include "engine/storage/files.h"

namespace Vornic::Quenfel::Utilities::IOUtils {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void AppendStringToFile(const std::filesystem::path& path, std::string_view text) {
    engine::AppendToFile(path, text, kByteOrderMark);
}

std::optional<std::string> ReadAllFromFile(const std::filesystem::path& path) {
    std::optional<std::string> text = engine::ReadFile(path);
    // A file without the mark is returned unchanged, and a missing one stays an empty optional.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace Vornic::Quenfel::Utilities::IOUtils
