#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

/// A ribbon that swells, stays a moment and shrinks to nothing.
class CongratsRibbon : public engine::Component {
public:
    static void Describe(engine::Fields<CongratsRibbon>& fields);

    void StartCongrats();
    /// Nothing: the ribbon's sequence ends by itself.
    void StopCongrats() {}

private:
    engine::Ref<engine::Image> ribbon;
    float scaler = 1;  ///< Its largest scale.

    engine::Tween _ribbonSequence;
};
