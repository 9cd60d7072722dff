#pragma once

#include <vector>

#include "engine/scene/template.h"

/// Hidden money stacks that wait to be shown again.
class StackPool {
public:
    /// A waiting stack, or else a new one under the parent.
    engine::Object& Take(const engine::Template<engine::Object>& prefab, engine::Object& parent) {
        if (waiting.empty()) return prefab.Instantiate(parent);
        engine::Object& stack = *waiting.back();
        waiting.pop_back();
        stack.Show();
        return stack;
    }

    void Return(engine::Object& stack) {
        stack.Hide();
        waiting.emplace_back(stack);
    }

private:
    std::vector<engine::Ref<engine::Object>> waiting;
};
