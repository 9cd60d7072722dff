// A line of the analytics client's event cache as a damaged or foreign file may hold it: first as it stands, then
// deciphered as it should be, so that the reading of the event inside is reached too.
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "analytics/caching/file_system_event_cacher.h"
#include "engine/crypto/crypto.h"
#include "engine/engine.h"
#include "engine/host/stepped_host.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::string_view kPassPhrase = "fuzz";

void Read(const Vornic::Quenfel::Caching::FileSystemEventCacher& cacher, std::string_view line) {
    try {
        (void)cacher.ReadLine(line);
    } catch (const std::exception&) {
        // The cacher skips such a line with a warning.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SteppedHost host;  // the cacher names its files by the clock
    static const auto run = std::make_unique<engine::Engine>(host.AsHost(), engine::EngineOptions{});
    static const Vornic::Quenfel::Caching::FileSystemEventCacher cacher(ScratchFolder(), kPassPhrase);
    static const engine::PassPhraseCipher cipher(kPassPhrase);
    const std::string_view text = AsText(data, size);
    Read(cacher, text);
    Read(cacher, cipher.Encrypt(text));
    return 0;
}
