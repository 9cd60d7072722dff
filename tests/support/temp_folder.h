#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Makes the folders above the file too.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);
/// Empty for a missing file.
std::string ReadWholeFile(const std::filesystem::path& file);
