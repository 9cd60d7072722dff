/*
 * Plays one tune at a time through SDL, fading the volume. Play sets the wanted tune and volume,
 * and SDL's audio thread calls Fill for the samples, so the mutex guards what the two share. The
 * device is opened at the first real source.
 */
#include "desktop/audio/speaker.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace desktop {

Speaker::~Speaker() {
    // Closing ends the callbacks, which must happen before the members they use are destroyed.
    if (device.value_or(0) != 0) SDL_CloseAudioDevice(*device);
}

void Speaker::Play(const engine::MusicSource* source) {
    // An empty optional means not tried yet, and 0 means that opening failed, so a failure is not
    // retried.
    if (source && !device) OpenDevice();

    const std::scoped_lock lock(mutex);
    // The same tune plays on without restarting. With no source the synthesizer stays, so that
    // there is sound left to fade out.
    if (source && source->tune != tune) synthesizer.emplace(*source->tune);
    tune = source ? source->tune : nullptr;
    wantedVolume = source ? engine::Clamp01(source->volume) : 0;
}

void Speaker::OpenDevice() {
    const SDL_AudioSpec format{
        .freq = Synthesizer::kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 1,
        .samples = 2048,
        .callback =
            [](void* self, Uint8* bytes, int count) {
                // SDL counts in bytes: 8192 bytes are 2048 floats.
                static_cast<Speaker*>(self)->Fill({reinterpret_cast<float*>(bytes), count / sizeof(float)});
            },
        .userdata = this};
    device = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (*device == 0) {
        engine::Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(*device, 0);
}

void Speaker::Fill(std::span<float> samples) {
    constexpr float kFadeSeconds = 0.25f;
    const std::scoped_lock lock(mutex);
    // While silent the synthesizer is not run, so the tune stands still until the volume is wanted
    // again.
    if (!synthesizer || (volume == 0 && wantedVolume == 0)) {
        std::ranges::fill(samples, 0.0f);
        return;
    }
    synthesizer->Render(samples);
    for (float& sample : samples) {
        // The step covers 0 to 1 in a quarter of a second, so a fade to 0.5 takes 0.125 s.
        volume = engine::MoveTowards(volume, wantedVolume, 1 / (kFadeSeconds * Synthesizer::kSampleRate));
        sample *= volume;
    }
}

}  // namespace desktop
