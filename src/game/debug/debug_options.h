#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/describe/forward.h"

/// The game's sheet in the debug console.
class DebugOptions {
public:
    static void Describe(engine::Fields<DebugOptions>& fields);
    static DebugOptions& Current();

    engine::Event<DebugOptions&, std::string_view> PropertyChanged;

    bool UseClouds() const;
    void SetUseClouds(bool use);
    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(*this, propertyName); }

    /// Wins the running level.
    void GoNextLevel();
    /// Loses the running level, so that declining the retry leads to the level before it.
    void GoBackLevel();

    int HapticIndex = 0;
    float PitHapticWaitTime = 0;  ///< Seconds.
    bool CarEnginePattern = true;
};
