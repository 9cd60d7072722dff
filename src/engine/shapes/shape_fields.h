#pragma once

#include "engine/content/content_value.h"

namespace engine::shapes {

/// The keys of one shape in content. It notes which were asked for, so that any other is a fault.
class ShapeFields {
public:
    /// For the second shape, what stands under "blend" holds over the rest.
    ShapeFields(const ContentValue& value, bool secondShape);

    std::optional<ContentValue> Find(std::string_view key);
    template <class T>
    T Get(std::string_view key, T fallback) {
        const std::optional<ContentValue> value = Find(key);
        return value ? value->As<T>() : fallback;
    }
    /// A number that must lie within limits.
    float Number(std::string_view key, float fallback, float low, float high);

    bool HasBlend() const { return blend.has_value(); }
    void RejectUnknownKeys() const;
    [[noreturn]] void Fail(std::string_view fault) const { shape.Fail(fault); }

private:
    ContentValue shape;
    std::optional<ContentValue> blend;
    bool useBlend;
    std::vector<std::string_view> known{"asset", "blend"};
};

}  // namespace engine::shapes
