#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/forward.h"
#include "modes/stack/stack_kinds.h"

template <class Kind>
class UpgradeItem;

/// The parts that go and the parts that come when a state is opened.
template <class Kind>
struct ActionType {
    static void Describe(engine::Fields<ActionType>& fields);

    typename Kind::UpgradeType actionType{};
    std::vector<engine::Ref<UpgradeItem<Kind>>> disableList;
    std::vector<engine::Ref<UpgradeItem<Kind>>> enableList;
};

/// One visual part of a cake or ring, for one state in one shape. Only the parts of the present look are shown.
template <class Kind>
class UpgradeItem : public engine::Component {
public:
    using UpgradeType = typename Kind::UpgradeType;
    using ShapeType = typename Kind::ShapeType;

    static void Describe(engine::Fields<UpgradeItem>& fields);

    /// False, with nothing changed, when this part does not lead to the state.
    virtual bool OpenUpgradeItem(UpgradeType state, ShapeType currentShapeType) {
        return UpdateStateLists(state, currentShapeType);
    }
    virtual void SetItemState(bool state, bool /*useOpenEffect*/) { SetInLook(state); }
    /// Shows or hides it, with none of a subclass's effects.
    void SetInLook(bool shown);
    bool IsActiveItem() const { return isActiveItem; }

    UpgradeType upgradeType{};
    ShapeType shapeType{};

private:
    bool UpdateStateLists(UpgradeType state, ShapeType currentShapeType);

    bool isActiveItem = false;
    std::vector<ActionType<Kind>> actionTypes;
};

using CakeActionType = ActionType<CakeKind>;
using RingActionType = ActionType<RingKind>;
using CakeUpgradeItemBase = UpgradeItem<CakeKind>;
using RingUpgradeItemBase = UpgradeItem<RingKind>;

/// A part of a cake that is there at once.
class DefaultUpgradeItem : public CakeUpgradeItemBase {};

/// A part of a cake that grows out of its mesh's second shape.
class BlendShapeUpgradeItem : public CakeUpgradeItemBase {
public:
    static void Describe(engine::Fields<BlendShapeUpgradeItem>& fields);

    void SetItemState(bool state, bool useOpenEffect) override;

private:
    engine::Ref<engine::MeshRenderer> blendShape;
    float openTime = 0;

    engine::Tween shapeTween;
};

/// A part of a ring, which may break out of a rock.
class DefaultRingUpgradeItem : public RingUpgradeItemBase {
public:
    static void Describe(engine::Fields<DefaultRingUpgradeItem>& fields);

    void SetItemState(bool state, bool useOpenEffect) override;

private:
    engine::Ref<engine::Transform> rockPieces;  ///< The bodies below it fall when the part is shown.
};
