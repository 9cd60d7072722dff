/*
 * Gives buttons, toggles and dropdowns their shared states and looks, and turns clicks into
 * events. Selectable derives its state from the pressed flag, its own interactable flag and the
 * groups above it, and passes changes to OnStateChanged, which dresses the image. Pointer events
 * refresh the state at once; a change in a group shows at the next RefreshState. Toggle and
 * Dropdown store a new value and show it before they raise their event, so listeners see them up
 * to date.
 */
#include "engine/ui/controls.h"

#include "engine/describe/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/walk.h"

namespace engine {

void Selectable::Describe(Fields<Selectable>& fields) {
    ENGINE_FIELDS(fields, interactable, image, transition, pressedColor, disabledColor, pressedSprite, selectedSprite,
                  disabledSprite);
}

void Selectable::OnCreate() {
    if (!image) image = Owner().Find<Image>();
}

void Selectable::OnEnable() {
    membership.Join(*this);
    // RefreshState would report nothing if the state were the same as before, yet the image must
    // be dressed on enabling, so the call is made directly.
    state = WantedState();
    OnStateChanged(state, true);
}

void Selectable::OnDisable() {
    // A press does not outlive disabling; otherwise the control could come back looking pressed.
    pressed = false;
    state = State::Normal;
    OnStateChanged(state, true);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupsAllow(Owner(), &CanvasGroup::interactable);
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    if (IsRunning()) RefreshState();
}

bool Selectable::CanBeTapped() const {
    // Asks what a tap at the middle would reach, so a control covered there by something else does
    // not count.
    return IsRunning() && IsInteractable() && TapReceiverAt(ScreenCenterOf(Owner())) == &Owner();
}

Selectable::State Selectable::WantedState() const {
    // Disabled wins over pressed, but the press is remembered: a control enabled again while held
    // goes to Pressed.
    if (!IsInteractable()) return State::Disabled;
    return pressed ? State::Pressed : State::Normal;
}

void Selectable::RefreshState() {
    const State wanted = WantedState();
    if (std::exchange(state, wanted) != wanted) OnStateChanged(wanted, false);
}

void Selectable::OnPointerDown(Vec2) {
    pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(Vec2) {
    pressed = false;
    RefreshState();
}

void Selectable::OnStateChanged(State newState, bool) {
    if (!image) return;
    const bool isPressed = newState == State::Pressed;
    const bool isDisabled = newState == State::Disabled;
    if (transition == Transition::ColorTint) {
        // The normal state sets plain white, so a tint given to the image by other code is lost.
        image->tint = isPressed ? pressedColor : isDisabled ? disabledColor : kWhite;
    } else if (transition == Transition::SpriteSwap) {
        image->stateSprite = isPressed ? pressedSprite : isDisabled ? disabledSprite : nullptr;
    }
}

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Raise();
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Selectable>();
    ENGINE_FIELDS(fields, isOn, checkMark);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Toggle::SetIsOn(bool on) {
    // Setting the same value raises nothing, so a listener may set it back to what it is without
    // looping.
    if (std::exchange(isOn, on) == on) return;
    // While the toggle is not running the check mark waits for OnEnable, but the event is raised
    // all the same.
    if (IsRunning()) ShowValue();
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowValue() {
    if (checkMark) checkMark->SetActive(isOn);
}

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Selectable>();
    ENGINE_FIELDS(fields, options, value, captionText, list, itemSample, outside);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    if (outside) outside->onClick.Subscribe(this, &Dropdown::Close);
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // With three new options a value of 3 falls back to 0. This raises no onValueChanged, unlike
    // SetValue.
    if (value >= std::ssize(options)) value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (options.empty()) return;
    // Out-of-range indices go to the nearest option: 7 of three options becomes 2.
    index = Clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (std::exchange(value, index) == index) return;
    ShowCaption();
    onValueChanged.Raise(index);
}

void Dropdown::OnPointerClick() {
    if (!IsInteractable()) return;
    list->IsActiveSelf() ? Close() : Open();
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& item = Copy(*itemSample, {.parent = itemSample->Owner().Parent()});
        item.Owner().GetBelow<Text>(Hidden::Include).text = options[index];
        // Each copy keeps its own index. The list closes before the value is set, so listeners of
        // onValueChanged find it closed and may open it again.
        item.onClick.Subscribe(this, [this, index] {
            Close();
            SetValue(index);
        });
        item.Show();
        items.emplace_back(item.Owner());
    }
    list->Show();
}

void Dropdown::Close() {
    if (list) list->Hide();
    // The items are taken out of the member first, so a Close that comes while they are being
    // destroyed finds none left. With nothing open the loop does nothing.
    for (const Ref<Object>& item : std::exchange(items, {})) {
        if (item) item->Destroy();
    }
}

void Dropdown::ShowCaption() {
    // A value outside the options, as with an empty list, gives an empty caption.
    if (captionText) captionText->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

}  // namespace engine
