#pragma once

#include "engine/content/node.h"

namespace engine::content {

/// The named values in force at a place in a file.
struct Scope {
    NodePtr Find(std::string_view name) const;

    const Scope* outer = nullptr;
    std::vector<Node::Member> values;
};

/// Works out a text value: "$name", "= a sum", or a text with "${...}" in it.
NodePtr Substitute(const NodePtr& text, const Scope& scope);
/// Fills in each "${...}". Faults are reported at `place`.
std::string Interpolate(std::string_view text, const Scope& scope, const Node& place);

}  // namespace engine::content
