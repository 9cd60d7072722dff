#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A tween of its own object's local position, Euler angles or scale, set up in content.
class TweenPlayer : public Component {
public:
    ENGINE_MEMBER_ENUM(Kind, Move, Rotate, Scale);

    static void Describe(Fields<TweenPlayer>& fields);

    /// Goes on from where it is; a completed tween stays at its end.
    void Play();
    void Pause();
    void Restart();
    /// Back to the start, without playing.
    void Rewind();
    /// Stops where it is. Playing it again starts afresh from there.
    void Kill();
    bool IsPlaying() const { return tween.IsPlaying(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Makes the tween, paused, unless it exists.
    Tween Prepared();
    void ShowProgress(float progress);
    Vec3 OwnValue() const;

    Kind kind = Kind::Move;
    std::optional<Vec3> from;  ///< An end that is not given is the object's own value.
    std::optional<Vec3> to;
    bool relative = false;  ///< The given ends are added to the object's own value.
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool replay = false;  ///< Starts again whenever its object is shown, and rests while it is hidden.
    bool unscaled = false;

    Tween tween;
    std::optional<Vec3> ownValue;  ///< Read when the tween first touches the object.
};

}  // namespace engine
