#pragma once

#include <span>

#include "engine/core/event.h"

namespace engine {

struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// The state of the run's debug console. A host with a window draws its panel.
namespace Console {

/// An object whose described fields, properties and actions the panel offers, under their categories.
struct Sheet {
    const TypeInfo* type;
    void* instance;
};

void AddSheet(Sheet sheet);
/// The options must last as long as the run. Needs engine/describe/fields.h.
template <class T>
void AddSheet(T& options) {
    AddSheet({&TypeOf<T>(), &options});
}
std::span<const Sheet> Sheets();

bool IsVisible();
void SetVisible(bool visible);
Event<bool>& VisibilityChanged();

}  // namespace Console

}  // namespace engine
