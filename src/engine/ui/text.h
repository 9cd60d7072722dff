#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// UTF-8 text in its object's rectangle. The host lays out the glyphs. Lengths are canvas units.
class Text : public Graphic {
public:
    ENGINE_MEMBER_ENUM(Align, Left, Center, Right);
    ENGINE_MEMBER_ENUM(VerticalAlign, Top, Middle, Bottom);

    static void Describe(Fields<Text>& fields);

    /// Plain decimal digits.
    void SetNumber(long long number) { text = std::to_string(number); }
    /// One quad that stands for the whole text, so that an effect can shift, colour and repeat it.
    void BuildMesh(const Rect& rect, std::vector<UiVertex>& vertices) const override;

    std::string text;
    float size = 48;
    bool bold = true;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = true;
    float outline = 0;  ///< Its width.
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< Its offset; zero for none.
    Color shadowColor{0, 0, 0, 0.25f};
};

}  // namespace engine
