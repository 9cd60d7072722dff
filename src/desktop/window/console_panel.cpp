/*
 * Draws a window-filling ImGui panel that edits described fields and lists recent log lines. On
 * each call, Draw goes through the console's sheets, and every option is read from its instance
 * into a temporary value, shown in an editor for its kind, and written back only after a change.
 * Log lines come in through a listener, and the history takes its mutex both to add and to visit
 * them. The ImGui context and its two backends live exactly as long as the panel does.
 */
#include "desktop/window/console_panel.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "desktop/graphics_context.h"
#include "engine/core/guard.h"
#include "engine/debug/console.h"
#include "engine/describe/type_info.h"

namespace desktop {

namespace {

using engine::FieldInfo;
using engine::ValueKind;

constexpr std::size_t kLinesKept = 500;

// BeginCombo is false while the list is closed, and EndCombo may only follow a true result, hence
// the early return. Picking the member that is already current returns false, so nothing is
// written back.
bool EditEnum(const char* label, const engine::EnumInfo& enumeration, int& value) {
    if (!ImGui::BeginCombo(label, std::string(enumeration.NameOf(value)).c_str())) return false;
    const int before = value;
    for (const engine::EnumInfo::Member& member : enumeration.members) {
        if (ImGui::Selectable(std::string(member.name).c_str(), member.value == value)) value = member.value;
    }
    ImGui::EndCombo();
    return value != before;
}

/// True when the tester has changed the value. Kinds without an editor are only named.
bool EditValue(const char* label, const engine::ValueType& type, void* value) {
    // The casts trust that `value` points at storage made for this same type. Enums are edited as
    // plain ints.
    switch (type.kind) {
        case ValueKind::Bool: return ImGui::Checkbox(label, static_cast<bool*>(value));
        case ValueKind::Int: return ImGui::InputInt(label, static_cast<int*>(value));
        case ValueKind::Float: return ImGui::InputFloat(label, static_cast<float*>(value), 0.1f);
        case ValueKind::String: return ImGui::InputText(label, static_cast<std::string*>(value));
        case ValueKind::Enum: return EditEnum(label, type.enumeration(), *static_cast<int*>(value));
        default: ImGui::TextDisabled("%s", label); return false;
    }
}

void DrawOption(const FieldInfo& field, void* instance) {
    const std::string label(field.name);
    if (field.IsAction()) {
        if (ImGui::Button(label.c_str())) field.Invoke(instance);
        return;
    }
    // The editor works on a copy, so the instance changes only through Set, and only when the
    // editor reports a change.
    const std::shared_ptr<void> value = field.type->make();
    field.Get(instance, value.get());
    ImGui::SetNextItemWidth(ImGui::GetWindowWidth() / 3);
    if (EditValue(label.c_str(), *field.type, value.get())) field.Set(instance, value.get());
}

// Headings come in the order in which their categories first appear. Fields in categories A, B, A
// give the headings A and B, with both A fields under the first.
void DrawSheet(engine::Console::Sheet sheet) {
    std::vector<std::string_view> categories;
    for (const FieldInfo& field : sheet.type->fields) {
        if (std::ranges::count(categories, field.category) == 0) categories.push_back(field.category);
    }
    // The instance's address is part of every widget's ID, so equal labels on two sheets do not
    // clash in ImGui.
    ImGui::PushID(sheet.instance);
    for (const std::string_view category : categories) {
        const std::string heading(category.empty() ? "General" : category);
        if (!ImGui::CollapsingHeader(heading.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (const FieldInfo& field : sheet.type->fields) {
            // Guarded one by one, so that an option that throws does not take the rest of the
            // sheet with it.
            if (field.category == category) engine::Guarded(nullptr, [&] { DrawOption(field, sheet.instance); });
        }
    }
    ImGui::PopID();
}

ImVec4 ColorOf(engine::LogLevel level) {
    if (level == engine::LogLevel::Error) return {1, 0.4f, 0.45f, 1};
    if (level == engine::LogLevel::Warning) return {1, 0.8f, 0.3f, 1};
    return {0.9f, 0.9f, 0.9f, 1};
}

}  // namespace

// Room is made before the push, so the history never exceeds its limit: the 501st line drops the
// first.
void LogHistory::Add(engine::LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (lines.size() == kLinesKept) lines.pop_front();
    lines.push_back({level, std::string(text)});
}

ConsolePanel::ConsolePanel(const GraphicsContext& context, LogHistory& logHistory) : history(logHistory) {
    ImGui::CreateContext();
    // Without a file name ImGui keeps its window layout in memory and writes nothing to disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetStyle().FramePadding = {8, 6};
    ImGui::GetStyle().FrameRounding = 4;
    ImGui_ImplSDL2_InitForOpenGL(context.Window(), context.Context());
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        // The destructor does not run for a constructor that throws, so what was set up so far is
        // undone here.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        throw std::runtime_error("The debug console cannot draw with this graphics driver");
    }
}

// The reverse of the order of setup, because both backends keep their data in the context.
ConsolePanel::~ConsolePanel() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ConsolePanel::Handle(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ConsolePanel::Draw() {
    // The backends go first: they supply the display size, time and input that ImGui::NewFrame
    // works from.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    bool staysOpen = true;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Debug console (F1)", &staysOpen, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    // By index, because an action may add a sheet.
    for (std::size_t i = 0; i < engine::Console::Sheets().size(); ++i) DrawSheet(engine::Console::Sheets()[i]);
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) DrawLog();
    // End is due whatever Begin returned.
    ImGui::End();

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The close button takes effect only once the frame is complete, so this last frame is still
    // drawn whole.
    if (!staysOpen) engine::Console::SetVisible(false);
}

void ConsolePanel::DrawLog() {
    constexpr float kLeastHeight = 240;
    // With 600 left below the heading the log takes 600. With 100 left it takes 240, and the outer
    // window scrolls.
    ImGui::BeginChild("Lines", {0, std::max(kLeastHeight, ImGui::GetContentRegionAvail().y)});
    // The history's mutex is held throughout the visit and cannot be locked twice by one thread,
    // so nothing in here may write to the log.
    history.ForEach([](const LogHistory::Line& line) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.level));
        // Passed as an argument, so that a percent sign in a log line is not read as a format.
        ImGui::TextWrapped("%s", line.text.c_str());
        ImGui::PopStyleColor();
    });
    // Follows new lines only when the view is already at the bottom. A tester who has scrolled up
    // keeps their place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

}  // namespace desktop
