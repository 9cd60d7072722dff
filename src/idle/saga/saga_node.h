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

    LevelMode levelMode = LevelMode::GirlDress;
    engine::Template<engine::Object> enableNode;
    engine::Template<engine::Object> disableNode;  ///< Behind a locked door.
    std::string nodeName;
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
    const NodeData& CurrentData() const;
    void SetActiveNode(bool open, engine::Vec3 position, engine::Quat rotation);

    std::vector<NodeData> nodes;  ///< One for each level mode.
    engine::Ref<engine::WorldText> nodeText;

    LevelMode nodeLevelMove = LevelMode::GirlDress;
    engine::Ref<engine::Object> activeNode;  ///< Only the look that is shown exists.
    bool isOpen = false;
};
