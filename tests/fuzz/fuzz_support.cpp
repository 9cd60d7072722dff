/*
 * Gives the fuzz targets the repository's root, a temporary folder and a way to lay an input on
 * disk for readers that take a path.
 */
#include "tests/fuzz/fuzz_support.h"

#include <memory>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

fs::path SourceFolder() {
    // Three steps up from build/PRESET/program: to PRESET, to build, to the root.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

const fs::path& ScratchFolder() {
    // Made on the first call and kept until the process exits, so later inputs overwrite the same
    // files.
    static const auto folder = std::make_unique<TempFolder>();
    return folder->Path();
}

fs::path WriteScratchFile(std::string_view name, std::string_view bytes) {
    const fs::path file = ScratchFolder() / name;
    WriteWholeFile(file, bytes);
    return file;
}
