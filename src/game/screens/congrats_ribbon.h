#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

/// A ribbon that swells, stays a moment and shrinks to nothing. A screen that stops the game's time while it shows (a
/// full-screen advertisement) hides it, so when the game comes back it swells again from where it stands, or stays,
/// for its whole moment.
class CongratsRibbon : public engine::Component {
public:
    static void Describe(engine::Fields<CongratsRibbon>& fields);

    void StartCongrats();
    /// Nothing: the ribbon's sequence ends by itself.
    void StopCongrats() {}

private:
    void OnFrame() override;

    engine::Ref<engine::Image> ribbon;
    float scaler = 1;  ///< Its largest scale.

    engine::Tween _ribbonSequence;
    bool _isStopped = false;  ///< The game's time stood still while it showed.
};
