#pragma once

#include "engine/render/Font.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace sonarin {

/// Text in a TrueType font, centred on its position. It is drawn at the screen's resolution, so it is always sharp.
class Label : public Node {
public:
    struct Style {
        std::string font; ///< The font's file. When that is not usable, the label shows nothing.
        double size = 20;
        Color color = Color::white;
        Size box; ///< Lines are broken at its width. Without one, the label is as large as its text.
        Align horizontal = Align::centre;
        Align vertical = Align::centre;
    };

    Label(std::string text, Style style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// What it was made with; its colour may have changed since.
    const Style& style() const { return style_; }

    /// The room that the text really takes.
    Size textSize() const;

    std::optional<Description> describe() const override;

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

private:
    void renderText();

    std::string text_;
    Style style_;
    std::shared_ptr<Font> font_;
    SpriteFrame rendered_;
    double pixelsPerUnit_ = 1;
};

} // namespace sonarin
