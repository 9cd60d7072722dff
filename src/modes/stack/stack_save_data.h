#pragma once

#include <string_view>
#include <vector>

#include "modes/stack/stack_kinds.h"

namespace RazivaRevorevu::Scripts::Level {

/// All that a piece's look is built from. By default, the piece that a run starts with.
template <class Kind>
struct PieceData {
    bool operator==(const PieceData&) const = default;

    typename Kind::UpgradeType upgradeType = Kind::UpgradeType::state1;
    typename Kind::ShapeType shapeType = Kind::ShapeType::defaultShape;
    typename Kind::ColorType colorType = Kind::ColorType::defaultColor;
};

using CakeData = PieceData<CakeKind>;

struct RingData : PieceData<RingKind> {
    bool operator==(const RingData&) const = default;

    bool isShiny = false;
};

/// The tiers of the last finished cake, which the idle area shows.
class CakeSaveData {
public:
    static constexpr std::string_view CakeStates = "CakeStates";

    static void SaveCollectedCakes(const std::vector<CakeData>& cakeStates);
    /// A damaged text is logged, kept aside under KEY.damaged (KEY.damaged-2, …) and replaced by an empty list. A
    /// record whose numbers name nothing is skipped.
    static std::vector<CakeData> LoadCollectedCakes();
    static void ClearCakeSaveData() { SaveCollectedCakes({}); }
};

/// The rings of the last finished ring road.
class RingSaveData {
public:
    static constexpr std::string_view RingStates = "RingStates";

    static void SaveCollectedRings(const std::vector<RingData>& cakeStates);
    static std::vector<RingData> LoadCollectedRings();
    static void ClearRingSaveData() { SaveCollectedRings({}); }
};

}  // namespace RazivaRevorevu::Scripts::Level

using RazivaRevorevu::Scripts::Level::CakeData;
using RazivaRevorevu::Scripts::Level::CakeSaveData;
using RazivaRevorevu::Scripts::Level::PieceData;
using RazivaRevorevu::Scripts::Level::RingData;
using RazivaRevorevu::Scripts::Level::RingSaveData;
