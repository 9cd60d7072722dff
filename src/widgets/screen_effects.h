#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class ParticleSystem;
}

namespace Vornic::UI::Widgets {

/// Plays all the particle systems below its object, after a delay and for a while.
class UIParticleEffect : public engine::Component {
public:
    static void Describe(engine::Fields<UIParticleEffect>& fields);

    /// One that is already emitting goes on, and only its timer starts again.
    void Play();
    /// Living particles finish by themselves.
    void Stop();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

    bool playOnEnable = false;
    float playDelay = 0;
    float playDuration = -1;  ///< Endless unless positive.

    bool _isPlayActive = false;
    bool _isParticleEmitting = false;
    float _playStartTime = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> _allParticleSystems;
};

/// Loops sprites on the image of its object, in unscaled time.
class ImageSequenceWidget : public engine::Component {
public:
    static void Describe(engine::Fields<ImageSequenceWidget>& fields);

    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

    std::vector<engine::Asset<engine::Sprite>> spriteSet;
    bool playOnEnable = true;
    float framesPerSecond = 10;
    float sequenceTimeScale = 1;

    engine::Ref<engine::Image> _image;
    bool _isPlaying = false;
    float _totalPlayedTime = 0;
};

/// Bursts a random happy or sad face from the particle system on its object. The keys K and L try it out.
class EmojiFeedbackWidget : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(Feedback, Positive, Negative);

    static void Describe(engine::Fields<EmojiFeedbackWidget>& fields);

    void PlayPositiveFeedback() { PlayOneOf(positiveEmojis); }
    void PlayNegativeFeedback() { PlayOneOf(negativeEmojis); }

private:
    void OnEnable() override;
    void OnFrame() override;

    void PlayOneOf(const std::vector<engine::Asset<engine::Sprite>>& emojis);

    std::vector<engine::Asset<engine::Sprite>> positiveEmojis;
    std::vector<engine::Asset<engine::Sprite>> negativeEmojis;
    bool playOnEnable = false;
    Feedback awakeFeedback = Feedback::Positive;
};

/// A sun-burst that pops open, with layers of rays that turn against each other.
class JapaneseSunPop : public engine::Component {
public:
    static void Describe(engine::Fields<JapaneseSunPop>& fields);

    void PlayPop();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    std::vector<engine::Ref<engine::Image>> sunImages;
    bool playPopOnEnable = false;
    float popDuration = 0.3f;
    float turnSpeed = 10;  ///< Degrees a second.

    bool isPopAnimationActive = false;
    float popAnimationStartTime = 0;
};

/// Types out the text on its object, a character at a time.
class AnimatedTextWidget : public engine::Component {
public:
    static void Describe(engine::Fields<AnimatedTextWidget>& fields);

    engine::Event<> OnAnimationFinished;

    void StartAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void ShowCharacters(int count);

    float timePerCharacter = 0.1f;
    float startDelay = 0;
    float endDelay = 0;
    bool loop = true;
    bool startOnEnable = true;

    engine::Ref<engine::Text> textMesh;
    std::string fullText;
    std::optional<float> animationStartTime;
};

}  // namespace Vornic::UI::Widgets
