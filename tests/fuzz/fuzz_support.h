#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What the fuzz targets share. Each defines LLVMFuzzerTestOneInput; libFuzzer gives the main.

/// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The repository's root, found from the program's place, build/PRESET/.
std::filesystem::path SourceFolder();
/// A folder of this process's own that lasts as long as it runs.
const std::filesystem::path& ScratchFolder();
/// Puts the bytes in a file of the scratch folder, in place of what it held.
std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes);
