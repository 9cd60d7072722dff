/*
 * Keeps the sheets, the visibility flag and its event in one run singleton, so a new run starts
 * with an empty, hidden console.
 */
#include "engine/debug/console.h"

#include "engine/core/run_static.h"

namespace engine::Console {

namespace {

struct State {
    std::vector<Sheet> sheets;
    bool visible = false;
    Event<bool> visibilityChanged;
};

}  // namespace

void AddSheet(Sheet sheet) {
    RunSingleton<State>().sheets.push_back(sheet);
}

std::span<const Sheet> Sheets() {
    return RunSingleton<State>().sheets;
}

bool IsVisible() {
    return RunSingleton<State>().visible;
}

void SetVisible(bool visible) {
    // The flag is stored before the raise, so a listener that asks IsVisible gets the new value;
    // an unchanged value raises nothing.
    if (std::exchange(RunSingleton<State>().visible, visible) != visible) VisibilityChanged().Raise(visible);
}

Event<bool>& VisibilityChanged() {
    return RunSingleton<State>().visibilityChanged;
}

}  // namespace engine::Console
