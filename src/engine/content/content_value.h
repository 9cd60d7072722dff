#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/fields.h"

namespace engine {

/// A fault in a content or settings file. Its text is one line: the file, the place in it and the fault.
class ContentError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Thrown by an AfterLoad check to say what is wrong. The loader adds the file and the place.
class ContentFault : public std::runtime_error {
    using runtime_error::runtime_error;
};

namespace content {
struct Node;
class Reader;
}  // namespace content

/// A value in a content file, with its parameters filled in, as a type's own reader (Fields::ReadWith) sees it.
/// Whatever is asked of a value of the wrong kind throws a ContentError.
class ContentValue {
public:
    struct Member;

    ContentValue(content::Reader& valueReader, const content::Node& value) : reader(&valueReader), node(&value) {}

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    const std::string& Text() const;
    std::vector<ContentValue> Items() const;
    /// In the order written.
    std::vector<Member> Members() const;
    std::optional<ContentValue> Find(std::string_view key) const;

    /// Reads any described value.
    template <class T>
    void ReadInto(T& target) const {
        Read(&target, ValueTypeOf<T>());
    }
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }
    /// Reads the usual object of fields, from inside the type's own reader. That reader sees to the `other` keys.
    template <class T>
    void ReadFields(T& target, std::initializer_list<std::string_view> other = {}) const {
        ReadFields(&target, TypeOf<T>(), other);
    }

    [[noreturn]] void Fail(std::string_view fault) const;

private:
    void Read(void* target, const ValueType& type) const;
    void ReadFields(void* target, const TypeInfo& type, std::initializer_list<std::string_view> other) const;

    content::Reader* reader;
    const content::Node* node;
};

struct ContentValue::Member {
    std::string_view key;
    ContentValue value;
};

}  // namespace engine
