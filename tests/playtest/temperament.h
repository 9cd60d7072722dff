#pragma once

#include "engine/describe/enum.h"

namespace playtest {

ENGINE_ENUM(Skill, good, careless, monkey);

/// How the automatic player goes about the game.
struct Temperament {
    Skill skill = Skill::good;
    bool claimsOffers = true;
};

}  // namespace playtest
