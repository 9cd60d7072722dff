#pragma once

#include <fmt/core.h>

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/test_run.h"
#include "widgets/register_types.h"

/// One of the game's widget templates on a canvas whose units are pixels.
template <class Widget>
struct WidgetScene : TestRun {
    static constexpr engine::Vec2 kCenter{540, 960};

    /// `settings` are fields of the widget, as content writes them.
    explicit WidgetScene(std::string_view like, std::string_view settings = "")
        : TestRun({.registerTypes = Vornic::UI::Widgets::RegisterTypes}) {
        host.screenSize = kCenter * 2.0f;
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": {{"Widget": {{"like": "{}", "{}": {{{}}}}}}}}})",
                                   like, engine::TypeOf<Widget>().ShortName(), settings));
        widget = canvas->GetBelow<Widget>(engine::Hidden::Include);
    }

    engine::Object& Child(std::string_view name) { return *widget->Owner().FindNamed(name); }
    engine::Image& ImageOf(std::string_view name) { return Child(name).template Get<engine::Image>(); }
    const std::string& TextOf(std::string_view name) { return Child(name).template Get<engine::Text>().text; }

    /// Makes `raised` count the event.
    void Count(engine::Event<>& event) {
        event.Subscribe(widget.Get(), [this] { ++raised; });
    }

    engine::Ref<engine::Object> canvas;
    engine::Ref<Widget> widget;
    int raised = 0;
};
