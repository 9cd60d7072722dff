/*
 * Names the kinds of pick-up and the variants of currency and stack items, and makes these enums
 * usable without their namespace.
 */
#pragma once

#include "engine/describe/enum.h"

namespace RazivaRevorevu::Scripts::Collectible {

ENGINE_ENUM(CollectibleTypeBase, Currency, GirlDress, ManDress, Stack, Key);
ENGINE_ENUM(CurrencyCollectibleTypes, Money, Tax);
// Counting goes on from 300, so Ring is 301 and Pool 302.
ENGINE_ENUM(StackCollectibleTypes, Cake = 300, Ring, Pool);

}  // namespace RazivaRevorevu::Scripts::Collectible

using RazivaRevorevu::Scripts::Collectible::CollectibleTypeBase;
using RazivaRevorevu::Scripts::Collectible::CurrencyCollectibleTypes;
using RazivaRevorevu::Scripts::Collectible::StackCollectibleTypes;
