// A content file: its reading, expanding, expressions ("$name", "= a sum", "${...}") and building into objects. The
// game's own content is there to build on, as a modder's file would.
#include <memory>

#include "app/register_types.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/stepped_host.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SteppedHost host;
    static const auto run = std::make_unique<engine::Engine>(
        host.AsHost(), engine::EngineOptions{.contentFolders = {SourceFolder() / "content"},
                                             .dataFolder = ScratchFolder() / "data",
                                             .registerTypes = app::RegisterTypes});
    try {
        engine::Object& built = engine::Content::ParseTemplate(AsText(data, size)).Instantiate();
        built.DestroyNow();
    } catch (const engine::ContentError&) {
        // A fault in the file, which names the place.
    }
    return 0;
}
