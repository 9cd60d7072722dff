#pragma once

#include "engine/scene/component.h"

/// Warns of ice ahead, with a skidding car or a slipping walker as the level requires.
class IceSign : public engine::Component {
public:
    static void Describe(engine::Fields<IceSign>& fields);

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Object> forCar;
    engine::Ref<engine::Object> forHuman;
};
