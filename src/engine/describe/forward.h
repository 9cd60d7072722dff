#pragma once

#include <memory>

// What a header needs in order to declare described fields. The file that defines Describe includes fields.h.
namespace engine {

template <class T>
class Fields;
template <class T>
class Template;
class ContentValue;
class Registry;

/// Data that its users share: a described type, given in content by its path or written in place.
template <class T>
using Asset = std::shared_ptr<T>;

}  // namespace engine
