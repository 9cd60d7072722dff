#pragma once

#include "engine/describe/enum.h"

ENGINE_ENUM(GameState, None, Loading, Menu, Gameplay, FinishSuccess, FinishFail, Saga, Chest);
/// A mode's name is the level id that analytics reports.
ENGINE_ENUM(LevelMode, GirlDress, Wedding, WeddingCar, CakeStack, BreakingUp, ManDress, RingStack, Pool, BonusLevel);

ENGINE_ENUM(GameTheme, Classic, Rustic, Beach, ComicBook, Christmas, Colorful);
/// Only the first themes ever take their turn.
inline constexpr int kActiveThemeCount = 3;

ENGINE_ENUM(FinalAction, Argue, Cry, Disappointed, Kiss, Sad, Slap, GetHit);
ENGINE_ENUM(CharacterTypes, Normal, Fun);
ENGINE_ENUM(ControllerType, man, girl, car);
ENGINE_ENUM(MoveType, Run, Walk);
ENGINE_ENUM(AirState, onAir, onTopGround, onGround);

/// What a wedding gate adds to the venue.
ENGINE_ENUM(GroupType, Flower, Cake, Chair, Theme, Confetti, SnowAir, RainAir, LeavesAir, Fireworks, Rug, SkyDark,
            SkyEvening, SkySunny, SkyCloudy);
