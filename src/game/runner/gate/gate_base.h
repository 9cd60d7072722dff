#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace RazivaRevorevu::Scripts::Gate {

class IGate {
public:
    virtual ~IGate() = default;
    virtual void Initialize() = 0;
    virtual void Pass() = 0;
};

class IGateGroup {
public:
    virtual ~IGateGroup() = default;
    virtual void Create() = 0;
    virtual void UpdatePriceTag(int balance) = 0;
};

/// A priced door on the road. Whoever calls Pass has checked the price.
class GateBase : public engine::Component, public IGate {
public:
    ENGINE_MEMBER_ENUM(GateType, Wedding, Car, Divorce);

    static void Describe(engine::Fields<GateBase>& fields);

    engine::Event<GateBase&> OnPassed;

    void Initialize() override {}
    void Pass() override;

    int Price() const { return _price; }
    bool IsGood() const { return _isGood; }
    void SetIsGood(bool isGood) { _isGood = isGood; }
    GateType GetGateType() const { return gateType; }

protected:
    int _price = 0;       ///< "price" in content.
    bool _isGood = true;  ///< "isGood" in content.
    GateType gateType = GateType::Wedding;
};

/// A row of gates side by side. Passing one of them hides them all.
class GateGroupBase : public engine::Component, public IGateGroup {
public:
    static void Describe(engine::Fields<GateGroupBase>& fields);

    engine::Event<GateBase&> OnPassed;

    void Create() override;
    void UpdatePriceTag(int /*balance*/) override {}

    const std::vector<engine::Ref<GateBase>>& Gates() const { return gates; }

protected:
    virtual void Gate_OnPassed(GateBase& gate);

    std::vector<engine::Ref<GateBase>> gates;
};

}  // namespace RazivaRevorevu::Scripts::Gate
