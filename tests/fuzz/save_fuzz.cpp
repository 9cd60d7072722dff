// The save service's JSON, read into values of the kinds that the game keeps.
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/math/math.h"
#include "game/game_enums.h"
#include "tests/fuzz/fuzz_support.h"
#include "utilities/save/save_system_deserializer.h"

namespace {

namespace Reader = Vornic::Utility::GenericUtilities::SaveSystemDeserializer;

template <class T>
void Read(std::string_view text) {
    try {
        (void)Reader::Deserialize<T>(text);
    } catch (const std::invalid_argument&) {
        // Not JSON, or a name no enumeration has: the save service says so.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    Read<std::vector<GameTheme>>(text);
    Read<std::map<std::string, LevelMode>>(text);
    Read<std::map<std::string, std::vector<engine::Vec3>>>(text);
    Read<std::vector<std::map<std::string, engine::Color>>>(text);
    Read<std::vector<std::int64_t>>(text);
    Read<engine::Quat>(text);
    return 0;
}
