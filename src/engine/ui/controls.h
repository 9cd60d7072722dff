#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/running_set.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;
class Sprite;
class Text;

/// A control that looks different while it is pressed or disabled.
class Selectable : public Component, public PointerHandler {
public:
    ENGINE_MEMBER_ENUM(State, Normal, Pressed, Disabled);
    ENGINE_MEMBER_ENUM(Transition, None, ColorTint, SpriteSwap);

    static void Describe(Fields<Selectable>& fields);

    /// Its own switch is on, and so is that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    /// Whether a tap on its middle would work it now: it is shown, interactable and not covered.
    bool CanBeTapped() const;
    State CurrentState() const { return state; }
    /// Takes the look of the state it is now in. Every frame does so while the canvas is shown.
    void RefreshState();

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(Vec2 point) override;

    Ref<Image> image;  ///< Shows the state; by default the one on the same object.
    Transition transition = Transition::ColorTint;
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.6f};
    Asset<Sprite> pressedSprite;
    Asset<Sprite> selectedSprite;  ///< For a subclass that shows being switched on by a sprite.
    Asset<Sprite> disabledSprite;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Shows a new state. `instant` is set when the control has just been enabled or disabled.
    virtual void OnStateChanged(State newState, bool instant);

private:
    State WantedState() const;

    bool interactable = true;
    bool pressed = false;
    State state = State::Normal;
    RunningSet<Selectable>::Membership membership;
};

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick() override;
};

class Toggle : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises onValueChanged when it is a change.
    void SetIsOn(bool on);

    void OnPointerClick() override;

protected:
    void OnEnable() override;
    /// Shows the value: when it changes, and when the toggle is enabled.
    virtual void ShowValue();

private:
    bool isOn = false;
    Ref<Object> checkMark;  ///< Shown while it is on.
};

/// Shows one of several texts, and on a tap a list to choose from.
class Dropdown : public Selectable {
public:
    static void Describe(Fields<Dropdown>& fields);

    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    /// Clamped to the options. Raises onValueChanged when it is a change.
    void SetValue(int index);

    void OnPointerClick() override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void Open();
    void Close();
    void ShowCaption();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;
    Ref<Object> list;        ///< Hidden until the drop-down opens.
    Ref<Button> itemSample;  ///< Hidden, with a Text below it; copied for each option.
    Ref<Button> outside;     ///< Lies behind the list and closes it.

    std::vector<Ref<Object>> items;
};

}  // namespace engine
