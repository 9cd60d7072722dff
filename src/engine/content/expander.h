#pragma once

#include "engine/content/catalog.h"

namespace engine::content {

/// An entry with its default parameters and its settings, with every "like", "repeat" and sum worked out.
NodePtr Expand(Catalog& catalog, Entry& entry);
/// It has a parameter without a default, so only its users can expand it.
bool NeedsArguments(const Entry& entry);

}  // namespace engine::content
