#pragma once

#include <mutex>
#include <optional>

#include "desktop/audio/synthesizer.h"

namespace desktop {

/// Plays the engine's music source. The sound device is opened for the first tune; without one all stays silent.
class Speaker {
public:
    ~Speaker();

    /// Fades over to this source's tune, or to silence for null.
    void Play(const engine::MusicSource* source);

private:
    void OpenDevice();
    void Fill(std::span<float> samples);

    std::optional<std::uint32_t> device;  ///< 0 when there is none.
    engine::Asset<engine::Tune> tune;

    std::mutex mutex;  ///< Guards what follows, which the sound thread uses too.
    std::optional<Synthesizer> synthesizer;
    float volume = 0;
    float wantedVolume = 0;
};

}  // namespace desktop
