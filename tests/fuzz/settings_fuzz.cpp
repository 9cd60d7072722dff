// A settings file given with --settings, merged over the settings assets that the game reads.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/register_types.h"
#include "engine/content/content.h"
#include "engine/describe/registry.h"
#include "engine/engine.h"
#include "engine/host/stepped_host.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/temp_folder.h"

namespace {

/// Each settings asset's type by its name, as content/resources/ has them.
std::map<std::string, std::string> SettingsAssets() {
    std::map<std::string, std::string> assets;
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "content/resources")) {
        if (entry.path().extension() != ".json") continue;
        const auto root = nlohmann::json::parse(ReadWholeFile(entry.path()), nullptr, false, /*ignore_comments=*/true);
        if (root.is_object() && root.contains("asset") && root["asset"].is_string()) {
            assets.emplace(entry.path().stem().string(), root["asset"].get<std::string>());
        }
    }
    return assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SteppedHost host;
    static const auto assets = SettingsAssets();
    const std::filesystem::path file = WriteScratchFile("settings.json", AsText(data, size));
    try {
        engine::Engine run(host.AsHost(), {.contentFolders = {SourceFolder() / "content"},
                                           .settingsFiles = {file},
                                           .dataFolder = ScratchFolder() / "data",
                                           .registerTypes = app::RegisterTypes});
        // Only the assets that the file names are merged; reading the others would only cost time.
        const auto names = nlohmann::json::parse(AsText(data, size), nullptr, false, /*ignore_comments=*/true);
        if (!names.is_object()) return 0;
        for (const auto& [name, ignored] : names.items()) {
            const auto asset = assets.find(name);
            const engine::TypeInfo* type = asset == assets.end() ? nullptr : engine::RunRegistry().Find(asset->second);
            if (type) (void)engine::Content::detail::FindAsset(name, *type);
        }
    } catch (const engine::ContentError&) {
        // A fault in the file, which names the place; the game exits with status 2.
    }
    return 0;
}
