#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/describe/forward.h"
#include "engine/math/color.h"

namespace engine {

/// content/project.json
struct ProjectSettings {
    static void Describe(Fields<ProjectSettings>& fields);
    static const ProjectSettings& Current();

    std::vector<std::string> scenes;
    std::map<std::string, int, std::less<>> layers;
};

/// content/palette.json: the colours that content calls by name.
struct Palette {
    static void Describe(Fields<Palette>& fields);

    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
