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
    bool IsUp() const { return _ribbonSequence.IsPlaying(); }

private:
    engine::Ref<engine::Image> ribbon;
    float scaler = 1;  ///< Its largest scale.

    engine::Tween _ribbonSequence;
};

/// Keeps a card's own headline away while its ribbon is up, so that the card never says two things at once.
class GivesWayToRibbon : public engine::Component {
public:
    static void Describe(engine::Fields<GivesWayToRibbon>& fields);

private:
    void OnAfterFrame() override;

    engine::Ref<CongratsRibbon> ribbon;
    engine::Ref<engine::Object> headline;
};
