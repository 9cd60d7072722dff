// preferences.json as the player's disk may hold it: whatever it is, reading gives values that write back unchanged.
#include <cstdlib>

#include "engine/storage/preference_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::PreferenceValues> values = engine::ParsePreferences(AsText(data, size));
    if (values) {
        // What was read survives a save and a load.
        const std::filesystem::path folder = ScratchFolder() / "data";
        engine::PreferenceFile(folder).Save(*values);
        if (engine::PreferenceFile(folder).Load() != *values) std::abort();
    }
    return 0;
}
