/*
 * Stores lists of cakes and rings as JSON text in the preferences and reads them back. The same
 * templates serve both, with the shine handled for rings alone. Saving replaces the whole text
 * under the key. Loading gives an empty list for empty text, null or text that cannot be read.
 */
#include "modes/stack/stack_save_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/save/stored_member.h"

namespace RazivaRevorevu::Scripts::Level {

namespace {

using Json = nlohmann::ordered_json;

// Tested at compile time, since CakeData has no isShiny and an ordinary branch on it would not
// compile.
template <class Data>
constexpr bool kCanShine = std::is_same_v<Data, RingData>;

/// False when the stored number names no member. A missing one counts as 0.
template <class Enum>
bool ReadMember(const Json& record, const char* key, Enum& member) {
    // The default of 0.0 makes this read a double; an entry that is not a number throws, which
    // Load catches.
    const std::optional<Enum> stored = StoredMember<Enum>(record.value(key, 0.0));
    if (stored) member = *stored;
    return stored.has_value();
}

template <class Data>
void Save(std::string_view key, const std::vector<Data>& pieces) {
    // Begun as an array, so that no pieces are saved as [] and not as null.
    Json list = Json::array();
    for (const Data& piece : pieces) {
        Json& record = list.emplace_back();
        record["upgradeType"] = piece.upgradeType;
        record["shapeType"] = piece.shapeType;
        record["colorType"] = piece.colorType;
        if constexpr (kCanShine<Data>) record["isShiny"] = piece.isShiny;
    }
    engine::Preferences::SetString(key, list.dump());
}

template <class Data>
std::vector<Data> Parse(const std::string& text) {
    const Json list = text.empty() ? Json() : Json::parse(text);
    if (list.is_null()) return {};

    std::vector<Data> pieces;
    // Valid JSON that is not an array throws here, and so counts as damaged too.
    for (const Json& record : list.get_ref<const Json::array_t&>()) {
        Data piece;
        if constexpr (kCanShine<Data>) piece.isShiny = record.value("isShiny", false);
        if (ReadMember(record, "upgradeType", piece.upgradeType) && ReadMember(record, "shapeType", piece.shapeType) &&
            ReadMember(record, "colorType", piece.colorType)) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

template <class Data>
std::vector<Data> Load(std::string_view key, std::string_view operation) {
    const std::string text = engine::Preferences::GetString(key);
    try {
        return Parse<Data>(text);
    } catch (const Json::exception&) {
        // Said once: the text is kept aside, and the empty list it reads as takes its place.
        engine::Log::Error("{} Fail {}", operation, text);
        std::string aside = fmt::format("{}.damaged", key);
        // Goes on to the first free name, so that texts set aside earlier are not overwritten.
        for (int number = 2; engine::Preferences::Has(aside); ++number)
            aside = fmt::format("{}.damaged-{}", key, number);
        // The copy is written before the key is overwritten, so the text is held under one of the
        // two names throughout.
        engine::Preferences::SetString(aside, text);
        engine::Preferences::SetString(key, "[]");
        return {};
    }
}

}  // namespace

void CakeSaveData::SaveCollectedCakes(const std::vector<CakeData>& cakeStates) {
    Save(CakeStates, cakeStates);
}

std::vector<CakeData> CakeSaveData::LoadCollectedCakes() {
    return Load<CakeData>(CakeStates, "LoadCollectedCakes");
}

void RingSaveData::SaveCollectedRings(const std::vector<RingData>& cakeStates) {
    Save(RingStates, cakeStates);
}

std::vector<RingData> RingSaveData::LoadCollectedRings() {
    return Load<RingData>(RingStates, "LoadCollectedRings");
}

}  // namespace RazivaRevorevu::Scripts::Level
