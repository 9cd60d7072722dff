/*
 * Gives the physics layer numbers names for use in code, as compile-time constants. Nothing here
 * checks them against the project file, so a layer renumbered there has to be changed here as
 * well.
 */
#pragma once

/// The physics layers, as content/project.json names them.
namespace Layers {

inline constexpr int Player = 6;
inline constexpr int Collectible = 7;
inline constexpr int Gate = 8;
inline constexpr int Obstacle = 9;
inline constexpr int Separator = 10;
inline constexpr int GoodSmell = 11;
inline constexpr int BadSmell = 12;
inline constexpr int HairChanger = 13;
inline constexpr int Car = 14;
inline constexpr int DressCleaner = 15;
inline constexpr int BadHair = 16;
inline constexpr int BadDress = 17;
// The numbers have gaps, at 18, 20 and 27, so a loop from the lowest to the highest would also
// visit numbers without a name here.
inline constexpr int Mud = 19;
inline constexpr int IdleUpgradeItem = 21;
inline constexpr int WaterPit = 22;
inline constexpr int TopGround = 23;
inline constexpr int Ice = 24;
inline constexpr int Jump = 25;
inline constexpr int Swing = 26;
inline constexpr int WaterRoad = 28;
inline constexpr int Pool = 29;

}  // namespace Layers
