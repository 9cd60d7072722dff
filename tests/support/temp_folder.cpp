/*
 * Makes and removes a test's temporary folder and moves whole files to and from disk as raw bytes.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a string of its own.
    std::string pattern = (fs::temp_directory_path() / "pellory-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failures without a filesystem_error, which must not
    // leave a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadWholeFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}
