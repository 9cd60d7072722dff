#pragma once

#include <vector>

#include "modes/car_minigame/car_types.h"

namespace MiniGames::CarMiniGame {

/// What was done to one car on the road.
struct CarData {
    bool operator==(const CarData&) const = default;

    CarType type = CarType::DefaultCar;
    std::vector<CarModifyType> modifiers;  ///< Each at most once, in the order of first use.
    std::vector<float> paintData;          ///< Red, green, blue and alpha of the last paint.
    int coverDataIndex = 0;                ///< The id of the last sticker.
    int flower = 0;                        ///< Counted among the body's flower ornaments.
};

/// Keeps one record for each type of car, under the type's name.
class CarSaveData {
public:
    static void SaveCar(const CarData& carStates);
    /// A new record when none is stored, or when the stored one is damaged.
    static CarData LoadCar(CarType type);
    /// Resets the default car alone: an unlocked one keeps its looks.
    static void ClearData() { SaveCar({}); }
};

}  // namespace MiniGames::CarMiniGame
