#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

/// Which layers meet: all but those that the asset "physics" lists as apart.
class ContactMatrix {
public:
    static void Describe(Fields<ContactMatrix>& fields);

    LayerMask LayersMeeting(int layer) const { return ~apartMasks[layer]; }

private:
    void FillMasks();

    std::map<std::string, std::vector<std::string>> apart;  ///< By layer name; it holds both ways.

    std::array<LayerMask, std::numeric_limits<LayerMask>::digits> apartMasks{};
};

}  // namespace engine
