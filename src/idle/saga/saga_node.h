#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/forward.h"
#include "game/game_enums.h"

/// How the saga map pictures a level mode.
struct NodeData {
    static void Describe(engine::Fields<NodeData>& fields);

    /// Shows the open look or the locked one, in the place of the look shown before.
    void SetActiveNode(bool open);
    /// Gives both looks the place of the one shown.
    void UpdatePositions();
    /// Takes the look away, for a node that comes to stand for another mode.
    void Clear();

    LevelMode levelMode = LevelMode::GirlDress;
    engine::Template<engine::Object> enableNode;
    engine::Template<engine::Object> disableNode;  ///< Behind a locked door.
    engine::Ref<engine::Object> activeNode;        ///< The look shown.
    std::string nodeName;

    /// A map holds many nodes and shows one look of each, so a look exists only while it is shown: the other is
    /// made in its place when it is asked for.
    engine::Object* holder = nullptr;
    engine::Vec3 position{};
    engine::Quat rotation{1, 0, 0, 0};
};

/// The place of one level on the saga map.
class SagaNode : public engine::Component {
public:
    static void Describe(engine::Fields<SagaNode>& fields);

    void InitNode(LevelMode mode, bool isOpenNode, engine::Vec3 meshPosition);
    void OpenNode();
    void OpenText();
    void CloseText();

    LevelMode Mode() const { return nodeLevelMove; }
    bool IsOpen() const { return isOpen; }

    engine::Ref<engine::Spline> nodeSpline;
    double nodePercent = 0;
    /// The level that it stands for.
    const LoopData* loop = nullptr;
    int miniGameIndex = 0;

private:
    NodeData& FindData(LevelMode mode);

    std::vector<NodeData> nodes;  ///< One for each level mode.
    engine::Ref<engine::WorldText> nodeText;

    LevelMode nodeLevelMove = LevelMode::GirlDress;
    NodeData* currentData = nullptr;
    bool isOpen = false;
};

/// A diorama that the token has left behind sinks into its clouds before the bottom of the picture can cut it, and
/// rises again once it would stand there whole.
class SinksBelowView : public engine::Component {
public:
    static void Describe(engine::Fields<SinksBelowView>& fields);

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    /// Whether the foot of its island, on the side that faces the camera, lies below the picture's bottom edge.
    bool WouldBeCut() const;

    float reach = 1.7f;     ///< How far its island reaches out from its middle, in its own units.
    float seconds = 0.35f;  ///< How long it takes to sink or to rise.

    engine::Vec3 homeScale{1};
    float shown = 1;  ///< From 0, sunk, to 1, whole.
};
