/*
 * Renders text into a texture at the screen's pixel density and draws it scaled back to units. The
 * texture is made anew when the text changes, or at drawing time when the density has changed. The
 * content size is the style's box, or the text's own size without one.
 */
#include "engine/scene/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"

#include <cmath>

namespace sonarin {
namespace {

/// How much of the spare room lies before the text.
double shareBefore(Align align)
{
    return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1;
}

} // namespace

Label::Label(std::string text, Style style)
    : text_(std::move(text)), style_(std::move(style)), font_(Font::load(style_.font))
{
    setColor(style_.color);
    renderText();
}

void Label::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    renderText();
}

Size Label::textSize() const
{
    return {rendered_.rect.width / pixelsPerUnit_, rendered_.rect.height / pixelsPerUnit_};
}

std::optional<Description> Label::describe() const
{
    return Description{.kind = "label", .text = text_};
}

void Label::renderText()
{
    pixelsPerUnit_ = sceneManager().pixelsPerUnit();
    const auto pixels = [this](double units) { return static_cast<int>(std::lround(units * pixelsPerUnit_)); };
    auto image =
        font_ ? font_->render(text_, pixels(style_.size), pixels(style_.box.width), style_.horizontal) : std::nullopt;
    rendered_ = image ? std::make_shared<Texture>(Bitmap(*image)) : nullptr;
    setContentSize(style_.box == Size{} ? textSize() : style_.box);
}

void Label::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    // Must come before the sizes are read, as it changes the density and the text's size.
    if (pixelsPerUnit_ != sceneManager().pixelsPerUnit())
        renderText();

    const Size spare{contentSize().width - textSize().width, contentSize().height - textSize().height};
    // Heights count upwards, so the vertical share is turned round: with 10 units to spare, start
    // leaves all 10 below the text and centre leaves 5.
    const Vec2 corner = spare.at({shareBefore(style_.horizontal), 1 - shareBefore(style_.vertical)});
    Transform transform = toWindow * Transform::placement(corner, 0, Vec2{1, 1} / pixelsPerUnit_);

    // Text that starts between two pixels would be blurred.
    const Vec2 pixel = transform.origin * pixelsPerUnit_;
    // At 2 pixels per unit an origin of 10.3 is pixel 20.6, which becomes 21 and so 10.5.
    transform.origin = Vec2{std::round(pixel.x), std::round(pixel.y)} / pixelsPerUnit_;
    list.addFrame(rendered_, transform, tint);
}

} // namespace sonarin
