#pragma once

#include <initializer_list>
#include <span>
#include <unordered_map>

#include "engine/content/node.h"
#include "engine/describe/type_info.h"
#include "engine/scene/object.h"

namespace engine::content {

/// Fills described values and builds objects from expanded content. One reader serves one asset or template.
class Reader {
public:
    void ReadTree(const Node& node, Object& root);

    void Read(const Node& node, void* value, const ValueType& type);
    void ReadRecord(const Node& node, void* record, const TypeInfo& type);
    void ReadFields(const Node& node, void* record, const TypeInfo& type,
                    std::initializer_list<std::string_view> other);

private:
    struct PendingComponent {
        Component* component;
        const Node* node;
    };

    void BuildObject(const Node& node, Object& object);
    void ReadObjectKey(std::string_view key, const Node& value, Object& object);
    void ReadComponent(const Node& node, Component& component);
    void ReadWithoutChecks(const Node& node, void* record, const TypeInfo& type);
    void ReadList(const Node& node, void* list, const ValueType& type);
    void ReadMap(const Node& node, void* map, const ValueType& type);

    /// What a path leads to, of the wanted type: all matches of a path with a star, none for an empty path.
    std::vector<UntypedRef> Resolve(const Node& path, const ValueType& type) const;
    Object& RootOf(const Source* source) const;

    Object* holder = nullptr;  ///< The object whose component is being read.
    std::vector<PendingComponent> components;
    std::unordered_map<const Object*, const Node*> templateRoots;
};

/// A template's root, or its component that a Template field of this type holds.
UntypedRef RootAs(Object& root, const ValueType& type, const Node& place);

}  // namespace engine::content
