#pragma once

#include <deque>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vornic::UI::Widgets {

/// One icon that bursts out of a point and then homes in on the counter, carrying a share of the amount.
class CurrencyHudParticle {
public:
    struct Burst {
        engine::Vec2 velocity;
        float brake = 0;
        float duration = 0;
    };

    CurrencyHudParticle(engine::Image& icon, float moveAcceleration, float maxSpeed);

    engine::Event<int> OnMovementFinished;

    bool IsActive() const { return _isActive; }
    bool IsBurstActive() const;
    int CarriedCurrency() const { return _carriedCurrency; }

    void SetActive(bool active);
    void SetLocalScale(float factor);
    void StartAnimation(int carried, engine::Vec2 start, engine::Vec2 destination, const Burst& burst);
    void Step();

private:
    engine::Ref<engine::Image> image;
    engine::Vec2 _originalImageSize;
    float _moveAcceleration;
    float _maxSpeed;

    bool _isActive = false;
    bool _preIsBurstActive = false;
    int _carriedCurrency = 0;
    float _activateTime = 0;
    float _burstBrake = 0;
    float _burstDuration = 0;
    engine::Vec2 _velocity;
    engine::Vec2 _destination;
    engine::Vec2 _firstDestinationDirection;
};

/// The money counter: a number beside an icon, which an added amount reaches as a swarm of small icons.
class CurrencyHudWidget : public engine::Component {
public:
    static void Describe(engine::Fields<CurrencyHudWidget>& fields);

    engine::Event<> OnCurrencyParticleMovementFinished;
    engine::Event<> OnCurrencyAddAnimationFinished;

    /// What is shown now.
    int CurrencyAmount() const { return engine::RoundToInt(_currencyAmount); }

    void SetGroupParticleCount(int count) { groupParticleCount = count; }

    /// Ends every flight without counting it.
    void SetCurrencyAmount(int currencyAmount);
    /// An `exactParticleCount` of 0 derives the number of icons from the amount.
    void AddCurrencyWithAnimation(int addAmount, engine::Vec2 popScreenPosition, float extraScale = 1,
                                  int exactParticleCount = 0);
    void AddCurrencyWithTextAnimation(int addAmount);
    void CurrencyAddAnimationFinish() { OnCurrencyAddAnimationFinished.Raise(); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void EnsureIdleParticles(int count);
    int ParticleCountFor(int addAmount) const;
    void OnParticleArrived(int carried);
    void StepIconPop();
    void StepCounting();
    void FinishWhenSettled();
    void ShowAmount(double amount);

    engine::Ref<engine::Transform> poppedTransform;
    engine::Ref<engine::Image> currencyIconImage;
    engine::Ref<engine::Text> currencyAmountText;
    engine::Ref<engine::CanvasGroup> particleContainer;  ///< The icons fly to its origin.
    int groupParticleCount = 20;
    float particleScale = 0.5f;
    int maxParticleCurrencyAmount = 0;  ///< When at least 1, smaller amounts get fewer icons.
    float particleBurstStartSpeed = 2000;
    float particleBurstBrakeLerp = 6;
    float particleBurstDuration = 0.5f;
    float particleMoveAcceleration = 25;  ///< Speed gained in every frame.
    float maxParticleSpeed = 2000;
    float iconPopSpeed = 10;
    float iconPopScale = 1.3f;
    float textIncreaseDuration = 0.5f;
    bool isShowTextWhenZero = true;

    double _currencyAmount = 0;  ///< A double holds every int exactly.
    int _currencyAmountTextTarget = 0;
    int _currencyAmountTextIncrease = 0;  ///< Units a second.
    float _currencyIconAnimationFactor = 0;
    int _activeParticleCount = 0;
    std::deque<CurrencyHudParticle> _currencyAddAnimationParticlePool;  ///< A listener may make it grow mid-step.
    engine::RandomGenerator scatter;
};

}  // namespace Vornic::UI::Widgets
