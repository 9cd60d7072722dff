#pragma once

#include "engine/describe/enum.h"

namespace MiniGames::CarMiniGame {

// The numbers of these two are stored, and so are the names of the first.
ENGINE_ENUM(CarType, DefaultCar, SportCar);
ENGINE_ENUM(CarModifyType, WashIt, PutStripe, PutOrnament, PaintIt, PutBaloons, PutCans, PutSticker, Mud);

ENGINE_ENUM(OrnamentType, Can, Balloon, Flower, Stripe);
ENGINE_ENUM(ColorNames, Orange, White, Pink);

}  // namespace MiniGames::CarMiniGame
