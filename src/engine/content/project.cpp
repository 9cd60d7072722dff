/*
 * Loads the project's settings and works out colours written as text, such as "red*0.8/0.5".
 * FindColor takes the alpha and then the shade off the end, and looks up what remains as a hex
 * colour or in the palette asset. The settings are checked as they load and then kept for the run.
 */
#include "engine/content/project.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/content.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

/// Takes "*0.8" or "/0.5" off the end of a colour's text.
std::optional<float> TakeSuffix(std::string_view& text, char sign) {
    const std::size_t at = text.rfind(sign);
    if (at == std::string_view::npos) return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + at + 1, end, value);
    // A suffix that isn't wholly a number leaves the text uncut, so the lookup sees the full name.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    text = text.substr(0, at);
    return value;
}

std::optional<Color> NamedColor(std::string_view name) {
    if (name.starts_with('#')) return Color::FromHex(name);
    const Asset<Palette> palette = Content::FindAsset<Palette>("palette");
    if (!palette) return std::nullopt;
    const auto found = palette->colors.find(name);
    return found == palette->colors.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void ProjectSettings::Describe(Fields<ProjectSettings>& fields) {
    ENGINE_FIELDS(fields, scenes, layers);
    fields.AfterLoad([](const ProjectSettings& project) {
        for (const auto& [name, layer] : project.layers) {
            // The message spells out 31, so it has to change together with kLayerCount.
            if (layer < 0 || layer >= kLayerCount) throw ContentFault(fmt::format("layer \"{}\" is not 0 to 31", name));
        }
    });
}

const ProjectSettings& ProjectSettings::Current() {
    auto& project = RunSingleton<Asset<ProjectSettings>>();
    if (!project) project = Content::FindAsset<ProjectSettings>("project");
    if (!project) throw ContentError("project.json: the content folder has no such file");
    return *project;
}

void Palette::Describe(Fields<Palette>& fields) {
    ENGINE_FIELDS(fields, colors);
}

std::optional<Color> Content::FindColor(std::string_view text) {
    // The alpha goes first because a suffix must reach the end of the text: in "red/0.5*0.8" what
    // follows the slash is no number.
    const std::optional<float> alpha = TakeSuffix(text, '/');
    const float shade = TakeSuffix(text, '*').value_or(1);
    const std::optional<Color> named = NamedColor(text);
    if (!named) return std::nullopt;
    // A shade up to 1 multiplies the colour; above 1 it moves towards white, so 1.25 goes a
    // quarter of the way.
    const Color shaded = shade <= 1 ? *named * shade : Lerp(*named, kWhite, shade - 1);
    return shaded.WithAlpha(alpha.value_or(named->a));
}

}  // namespace engine
