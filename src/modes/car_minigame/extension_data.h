#pragma once

#include "engine/describe/forward.h"
#include "engine/math/curve.h"
#include "game/forward.h"
#include "game/runner/level/serialized_dictionary.h"
#include "modes/car_minigame/car_types.h"

namespace MiniGames::CarMiniGame {

/// What a modification needs beyond its type.
struct ExtensionData {
    virtual ~ExtensionData() = default;
};

struct PaintData : ExtensionData {
    engine::Color PaintColor;
};

struct CoverData : ExtensionData {
    int id = 0;
    engine::Asset<engine::Sprite> CoverTexture;
};

/// Takes modifications of type T, each shown over `time` seconds.
template <class T>
class IExtensible {
public:
    virtual ~IExtensible() = default;
    virtual void AddExtension(T type, float time) = 0;
    virtual void AddExtensionWithData(T type, float time, const ExtensionData& data) = 0;
};

struct ColorPair {
    static void Describe(engine::Fields<ColorPair>& fields);

    engine::Gradient visualColor;  ///< Of the door's spray.
    engine::Color applyColor;
};

/// The paints that doors offer.
struct ColorListData {
    using ColorListDictionary = RazivaRevorevu::Scripts::Utils::SerializedDictionary<ColorNames, ColorPair>;

    static void Describe(engine::Fields<ColorListData>& fields);

    ColorListDictionary colorList;
};

/// A pattern that covers the car, with the picture that its door shows.
struct StickerDoorData {
    static void Describe(engine::Fields<StickerDoorData>& fields);

    engine::Asset<engine::Sprite> carCoverTexture;
    engine::Asset<engine::Sprite> stickerDoorSprite;
    int id = 0;  ///< Stored in the car's record.
};

}  // namespace MiniGames::CarMiniGame
