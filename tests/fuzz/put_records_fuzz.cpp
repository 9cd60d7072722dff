// The data stream's answer to PutRecords, as a server or a meddler between may send it.
#include <nlohmann/json.hpp>

#include "services/stream/data_stream_client.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json answer = nlohmann::json::parse(AsText(data, size), nullptr, /*allow_exceptions=*/false);
    if (!answer.is_object()) return 0;  // which the client turns down before this
    services::PutRecordsResult result;
    services::AddPutRecordsAnswer(answer, result);
    return 0;
}
