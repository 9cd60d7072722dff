/*
 * Animates a money counter: an added amount is split over small pooled icons that burst from a
 * screen point and fly to the counter with their shares. OnFrame steps the icons; an arrival comes
 * back through OnParticleArrived, which raises the target, and StepCounting then moves the shown
 * number towards it. The animation counts as finished once no icon is flying and the shown number
 * equals the target. SetCurrencyAmount cuts this short and sets both numbers at once.
 */
#include "widgets/currency_hud_widget.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace Vornic::UI::Widgets {

using engine::Vec2;
namespace Time = engine::Time;

// The size read here is the base for SetLocalScale, so the pool must apply particleScale to the
// box before it builds the particle.
CurrencyHudParticle::CurrencyHudParticle(engine::Image& icon, float moveAcceleration, float maxSpeed)
    : image(icon),
      _originalImageSize(icon.Owner().Get<engine::Box>().Size()),
      _moveAcceleration(moveAcceleration),
      _maxSpeed(maxSpeed) {
    SetActive(false);
}

bool CurrencyHudParticle::IsBurstActive() const {
    return Time::Now() - _activateTime < _burstDuration;
}

void CurrencyHudParticle::SetActive(bool active) {
    _isActive = active;
    if (!image) return;
    image->SetAlpha(active ? 1 : 0);
}

// Scales the stored base size, not the present one, so launching an icon twice with a factor of 2
// doesn't make it four times as large.
void CurrencyHudParticle::SetLocalScale(float factor) {
    image->Owner().Get<engine::Box>().SetSize(_originalImageSize * factor);
}

void CurrencyHudParticle::StartAnimation(int carried, Vec2 start, Vec2 destination, const Burst& burst) {
    _carriedCurrency = carried;
    _velocity = burst.velocity;
    _burstBrake = burst.brake;
    _burstDuration = burst.duration;
    _destination = destination;
    _activateTime = Time::Now();
    _preIsBurstActive = true;
    image->Owner().SetLocalPosition({start, 0});
    SetActive(true);
}

void CurrencyHudParticle::Step() {
    if (!_isActive) return;
    Vec2 position = image->Owner().LocalPosition();
    if (IsBurstActive()) {
        _velocity = engine::Lerp(_velocity, Vec2(), _burstBrake * Time::Delta());
    } else {
        const Vec2 direction = engine::Normalized(_destination - position);
        // The first heading after the burst is kept as the reference for the arrival test below.
        if (std::exchange(_preIsBurstActive, false)) _firstDestinationDirection = direction;
        _velocity += direction * _moveAcceleration;
        if (glm::length(_velocity) > _maxSpeed) _velocity = engine::Normalized(_velocity) * _maxSpeed;
    }
    position += _velocity * Time::Delta();
    image->Owner().SetLocalPosition({position, 0});

    // A fast icon can jump over the exact point between two frames, so arrival is judged by
    // direction: one that first headed right and is now past the point heads left, which makes the
    // product negative.
    const bool hasPassed = glm::dot(engine::Normalized(_destination - position), _firstDestinationDirection) < 0;
    if (!hasPassed) return;
    SetActive(false);
    OnMovementFinished.Raise(_carriedCurrency);
}

void CurrencyHudWidget::Describe(engine::Fields<CurrencyHudWidget>& fields) {
    ENGINE_FIELDS(fields, poppedTransform, currencyIconImage, currencyAmountText, particleContainer, groupParticleCount,
                  particleScale, maxParticleCurrencyAmount, particleBurstStartSpeed, particleBurstBrakeLerp,
                  particleBurstDuration, particleMoveAcceleration, maxParticleSpeed, iconPopSpeed, iconPopScale,
                  textIncreaseDuration, isShowTextWhenZero);
}

void CurrencyHudWidget::OnCreate() {
    EnsureIdleParticles(groupParticleCount);
}

void CurrencyHudWidget::OnFrame() {
    // Goes by index and asks for the size each time, because a listener may launch icons during a
    // step, and growing a deque invalidates its iterators.
    for (std::size_t i = 0; i < _currencyAddAnimationParticlePool.size(); ++i)
        _currencyAddAnimationParticlePool[i].Step();
    StepIconPop();
    StepCounting();
}

// Credits what is still in the air: a target of 50 with two icons carrying 3 each becomes 56. The
// sum must come first, since SetCurrencyAmount clears the active flags it reads.
void CurrencyHudWidget::OnDisable() {
    int total = _currencyAmountTextTarget;
    for (const CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) {
        if (particle.IsActive()) total += particle.CarriedCurrency();
    }
    SetCurrencyAmount(total);
}

void CurrencyHudWidget::SetCurrencyAmount(int currencyAmount) {
    for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) particle.SetActive(false);
    _activeParticleCount = 0;
    _currencyAmountTextTarget = currencyAmount;
    ShowAmount(currencyAmount);
}

void CurrencyHudWidget::AddCurrencyWithAnimation(int addAmount, Vec2 popScreenPosition, float extraScale,
                                                 int exactParticleCount) {
    const std::optional<Vec2> start = engine::ScreenToLocal(particleContainer->Owner(), popScreenPosition);
    if (!start) {
        engine::Log::Error("Currency Hud Widget, ScreenPointToLocalPointInRectangle failed for position ({}, {})",
                           popScreenPosition.x, popScreenPosition.y);
    }
    const int wanted = exactParticleCount != 0 ? exactParticleCount : ParticleCountFor(addAmount);
    const int count = std::max(wanted, 1);
    // A negative count launches one icon that carries nothing; a count of 0 also gives one icon,
    // but with the whole amount.
    const double amount = wanted < 0 ? 0 : addAmount;
    // Shares are differences of rounded-up running totals, so they are whole and add up exactly:
    // 10 over 4 icons has the totals 3, 5, 8 and 10 and gives 3, 2, 3 and 2.
    const auto carriedByFirst = [&](int icons) { return engine::CeilToInt(amount * icons / count); };

    EnsureIdleParticles(count);
    int launched = 0;
    for (CurrencyHudParticle& particle : _currencyAddAnimationParticlePool) {
        if (particle.IsActive()) continue;
        particle.SetLocalScale(extraScale);
        particle.StartAnimation(
            carriedByFirst(launched + 1) - carriedByFirst(launched), start.value_or(Vec2()), Vec2(),
            {Vec2(scatter.OnUnitSphere()) * particleBurstStartSpeed, particleBurstBrakeLerp, particleBurstDuration});
        ++_activeParticleCount;
        if (++launched == count) break;
    }
}

void CurrencyHudWidget::AddCurrencyWithTextAnimation(int addAmount) {
    _currencyIconAnimationFactor = 1;
    _currencyAmountTextTarget += addAmount;
    // The pace is measured from the shown number, so each arrival sets it anew: 10 units to go in
    // 0.5 seconds gives 20 a second.
    const double speed = (_currencyAmountTextTarget - _currencyAmount) / textIncreaseDuration;
    // A small way down must not round to standing still.
    _currencyAmountTextIncrease = speed < 0 ? std::min(engine::CeilToInt(speed), -1) : engine::CeilToInt(speed);
}

// Grows the pool until `count` icons are idle: with 20 pooled, 15 flying and 8 wanted, three are
// added. This relies on _activeParticleCount matching the active flags.
void CurrencyHudWidget::EnsureIdleParticles(int count) {
    auto& pool = _currencyAddAnimationParticlePool;
    while (std::ssize(pool) - _activeParticleCount < count) {
        engine::Object& object = engine::Object::Create("CurrencyHudParticle", &particleContainer->Owner());
        auto& box = object.Add<engine::Box>();
        auto& icon = object.Add<engine::Image>();
        icon.sprite = currencyIconImage->sprite;
        icon.SetNativeSize();
        box.SetSize(box.Size() * particleScale);
        pool.emplace_back(icon, particleMoveAcceleration, maxParticleSpeed)
            .OnMovementFinished.Subscribe(this, &CurrencyHudWidget::OnParticleArrived);
    }
}

// With a group of 20 and a maximum of 100, an amount of 12 gives 2.4, rounded up to 3 icons, and
// 250 is held at 100 and gives all 20.
int CurrencyHudWidget::ParticleCountFor(int addAmount) const {
    if (maxParticleCurrencyAmount < 1) return groupParticleCount;
    const double counted = engine::Clamp(addAmount, 0, maxParticleCurrencyAmount);
    return engine::CeilToInt(counted * groupParticleCount / maxParticleCurrencyAmount);
}

void CurrencyHudWidget::OnParticleArrived(int carried) {
    // The share joins the target before the finish check, or the last icon could end the animation
    // with its amount still uncounted.
    AddCurrencyWithTextAnimation(carried);
    --_activeParticleCount;
    OnCurrencyParticleMovementFinished.Raise();
    FinishWhenSettled();
}

void CurrencyHudWidget::StepIconPop() {
    if (_currencyIconAnimationFactor <= 0) return;
    poppedTransform->SetLocalScale(engine::Lerp(1.0f, iconPopScale, _currencyIconAnimationFactor));
    _currencyIconAnimationFactor -= iconPopSpeed * Time::Delta();
    if (_currencyIconAnimationFactor <= 0) poppedTransform->SetLocalScale(1);
}

void CurrencyHudWidget::StepCounting() {
    const double target = _currencyAmountTextTarget;
    if (_currencyAmount == target) return;
    const double next = _currencyAmount + static_cast<double>(_currencyAmountTextIncrease) * Time::Delta();
    // Stopping at the target from either side makes the number land on it exactly, which the
    // equality tests here and in FinishWhenSettled need.
    ShowAmount(_currencyAmount < target ? std::min(next, target) : std::max(next, target));
    FinishWhenSettled();
}

// Called after landings and after counting, as either can come last: an icon carrying 0 leaves
// nothing to count, while a larger share is still being counted after it lands.
void CurrencyHudWidget::FinishWhenSettled() {
    if (_activeParticleCount == 0 && _currencyAmount == _currencyAmountTextTarget) CurrencyAddAnimationFinish();
}

void CurrencyHudWidget::ShowAmount(double amount) {
    _currencyAmount = amount;
    if (!currencyAmountText) return;
    currencyAmountText->SetNumber(CurrencyAmount());
    if (amount == 0 && !isShowTextWhenZero) currencyAmountText->text.clear();
}

}  // namespace Vornic::UI::Widgets
