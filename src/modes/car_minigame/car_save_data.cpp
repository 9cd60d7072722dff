/*
 * Turns a CarData into JSON text and back, kept in the preferences under the name of the car's
 * type. Saving writes the five fields as they stand. Loading checks as it reads: a missing key or
 * a text that is no JSON throws in Parse, and LoadCar catches that, logs a warning and answers
 * with a new record.
 */
#include "modes/car_minigame/car_save_data.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/save/stored_member.h"

namespace MiniGames::CarMiniGame {

using Json = nlohmann::ordered_json;

namespace {

/// A whole number that an int holds, written either way.
int StoredInt(const Json& value) {
    // Read as a double so that 2 and 2.0 both give 2, while 2.5 throws. The range is checked
    // before the cast, which is undefined for a double that an int can't hold.
    const double number = value.get<double>();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("{} is no count", value.dump()));
    }
    return static_cast<int>(number);
}

CarData Parse(const std::string& text) {
    const Json record = Json::parse(text);
    CarData car;
    car.type = StoredMember<CarType>(record.at("type").get<double>()).value_or(car.type);
    for (const Json& number : record.at("modifiers").get_ref<const Json::array_t&>()) {
        // A number that is no member is dropped, and the other modifiers stay in their order.
        if (const auto modifier = StoredMember<CarModifyType>(number.get<double>())) car.modifiers.push_back(*modifier);
    }
    record.at("paintData").get_to(car.paintData);
    car.coverDataIndex = StoredInt(record.at("coverDataIndex"));
    car.flower = StoredInt(record.at("flower"));
    return car;
}

}  // namespace

void CarSaveData::SaveCar(const CarData& carStates) {
    // Parse asks for these same keys, so a key renamed here alone would make it throw.
    const Json record = {{"type", carStates.type},
                         {"modifiers", carStates.modifiers},
                         {"paintData", carStates.paintData},
                         {"coverDataIndex", carStates.coverDataIndex},
                         {"flower", carStates.flower}};
    engine::Preferences::SetString(engine::NameOf(carStates.type), record.dump());
}

CarData CarSaveData::LoadCar(CarType type) {
    const std::string text(engine::Preferences::GetString(engine::NameOf(type)));
    if (text.empty()) return {};
    try {
        return Parse(text);
    } catch (const std::exception& fault) {  // The reader's own faults, and numbers that make no sense.
        engine::Log::Warning("The stored record of {} is damaged: {}", engine::NameOf(type), fault.what());
        return {};
    }
}

}  // namespace MiniGames::CarMiniGame
