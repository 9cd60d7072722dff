#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content_value.h"
#include "engine/scene/template.h"

/// The run's content, by path below the content folder and without ".json". What lies in resources/ is also found by
/// its name alone. Each thing is read once; a fault in it throws a ContentError. docs/content.md gives the format.
namespace engine::Content {

namespace detail {
std::shared_ptr<void> FindAsset(std::string_view path, const TypeInfo& type);
const void* FindTemplate(std::string_view path, const ValueType& type);
}  // namespace detail

/// Null when there is no such file.
template <class T>
Asset<T> FindAsset(std::string_view path) {
    return std::static_pointer_cast<T>(detail::FindAsset(path, TypeOf<T>()));
}

/// Empty when there is no such file; one without a T on its root is a fault.
template <class T = Object>
Template<T> FindTemplate(std::string_view path) {
    return Template<T>(static_cast<const T*>(detail::FindTemplate(path, ValueTypeOf<Template<T>>())));
}

/// Whether there is such a template, without building it.
bool HasTemplate(std::string_view path);
/// Whether the template has been built already (each is built when first needed).
bool IsTemplateBuilt(std::string_view path);

/// Any other file, by its path with its ending.
std::optional<std::string> FindText(std::string_view path);

/// A template from text in the content format, for tests and tools.
Template<Object> ParseTemplate(std::string_view json);

/// A colour in any of the content format's text forms; nothing when it is none.
std::optional<Color> FindColor(std::string_view text);

/// Builds one of the templates that content has named and nothing has used yet, so that its first use finds it ready:
/// for a moment with time to spare, such as a loading screen. False when none is left. Throws a ContentError.
bool BuildNextNamedTemplate();

/// Reads and builds every file, so that any fault shows now. Otherwise each thing is read when first asked for.
void CheckAll();

}  // namespace engine::Content
