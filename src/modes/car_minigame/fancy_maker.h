#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "modes/car_minigame/car_types.h"

namespace engine {
class TweenPlayer;
}

namespace MiniGames::CarMiniGame::Car_Extensions {

/// A decoration that waits hidden on a car's body.
class Ornaments : public engine::Component {
public:
    static void Describe(engine::Fields<Ornaments>& fields);

    /// Shows it, with its start animations.
    void Got();
    OrnamentType Kind() const { return type; }
    /// Stays true after a later variant has taken its place.
    bool IsUsing() const { return isUsing; }

private:
    OrnamentType type = OrnamentType::Can;
    std::vector<engine::Ref<engine::TweenPlayer>> startAnim;

    bool isUsing = false;
};

/// Steps through a body's variants of each ornament, showing one at a time.
class FancyMaker : public engine::Component {
public:
    static void Describe(engine::Fields<FancyMaker>& fields);

    /// After the last variant it changes nothing.
    void AddFancyExtension(OrnamentType type);
    /// Shows nothing for an index that the body lacks.
    void OpenSpecificFlower(int index);
    /// The last one shown, counted among the flowers; -1 before the first.
    int OpenedFlower() const { return openedFlower; }

private:
    std::vector<engine::Ref<Ornaments>> ornaments;

    int openedFlower = -1;
};

}  // namespace MiniGames::CarMiniGame::Car_Extensions
