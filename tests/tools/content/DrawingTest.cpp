/*
 * The tests render small SVG drawings from a content folder of their own and read one pixel from
 * each quarter of the 40x10 result, so that the effect of a variable, a reference or a clip path
 * shows as a plain colour. Where colour says too little, they measure an element by its id, or
 * expect a SourceError whose text names the file and line at fault.
 */
#include "content/Drawing.h"

#include "tools/content/ContentFolder.h"

namespace sonarin::content {
namespace {

using testing::ElementsAre;

// Alpha is in the top byte, then red, green and blue, as in the pixels that a rendered image
// gives.
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;
constexpr std::uint32_t clear = 0;

class DrawingTest : public ContentFolder {
protected:
    /// The colours of the four 10x10 squares of "a.svg".
    std::vector<std::uint32_t> squares(const Variables& overrides = {})
    {
        Sources sources(root);
        const Image image = Drawing(sources, "a.svg", overrides).render();
        // Skips five rows of 40 pixels, so the indices 5, 15, 25 and 35 fall in the middle of the
        // squares, away from smoothed edges.
        const auto row = image.pixels().subspan(5 * 40);
        return {row[5], row[15], row[25], row[35]};
    }
};

TEST_F(DrawingTest, VariablesReachASharedDrawingFromAboveAndNoFurther)
{
    draw("common/b.svg", R"x(<rect id="box" width="10" height="10" fill="var(--fur, var(--red))"/>)x");
    // The first box takes green from the group, the second its own blue, and the third, outside
    // the group, falls back to red. The last starts at 15 * 2 = 30 and gets its colour by way of
    // --last, and its very id from --shape.
    draw("a.svg",
         R"x(<g style="--fur: var(--green)"><use href="common/b.svg#box"/>
               <use href="common/b.svg#box" x="10" style="--fur: #00f"/></g>
             <use href="common/b.svg#box" transform="translate(20)"/>
             <use href="common/b.svg#var(--shape)" x="15" transform="scale(2)" style="--fur: var(--last)"/>)x",
         "--last: var(--red); --shape: box");

    EXPECT_THAT(squares(), ElementsAre(green, blue, red, red));
    // An override wins over the drawing's own style, and changes only the square that depends on
    // it.
    EXPECT_THAT(squares({{"--last", "var(--green)"}}), ElementsAre(green, blue, red, green));
}

TEST_F(DrawingTest, GradientsAndClipPathsComeAlongAndDoNotCollide)
{
    // The shifts of -10 and 10 cancel out, so the clip leaves the first 10 of the box's 40 units.
    // Without it the first box would also colour the second square, which must stay clear.
    draw("common/b.svg", R"x(
        <linearGradient id="paint"><stop stop-color="var(--fur)"/></linearGradient>
        <clipPath id="clip"><use href="#square" x="-10" transform="translate(10)"/></clipPath>
        <rect id="square" width="10" height="10"/>
        <rect id="box" width="40" height="10" style="fill: url(#paint)" clip-path="url(#clip)"/>)x");
    draw("a.svg", R"x(
        <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <use href="common/b.svg#box" style="--fur: var(--red)"/>
        <use href="common/b.svg#box" x="20" style="--fur: var(--green)"/>
        <rect id="box" x="30" width="10" height="10" fill="url(#paint)"/>)x");

    EXPECT_THAT(squares(), ElementsAre(red, clear, green, blue));
    Sources sources(root);
    // The plain id means the element of "a.svg" itself, not the shared one of the same name.
    EXPECT_NEAR(Drawing(sources, "a.svg").bounds("box").x, 30, 0.01);
}

TEST_F(DrawingTest, LetteringKnowsOnlyTheTwoTypefacesAndDependsOnThem)
{
    // One Sources serves all the measurements, so its list of files read adds up over them.
    Sources sources(root);
    const auto widthIn = [&](std::string_view family) {
        const auto svg =
            fmt::format(R"(<svg width="9" height="9"><text id="t" font-family="{}">Lagu anak</text></svg>)", family);
        // The text of the drawing is handed over directly, so no "a.svg" is read and it does not
        // count among the three files below.
        return Drawing(sources, "a.svg", svg, {}).bounds("t").width;
    };
    EXPECT_NE(widthIn("Quicksand"), widthIn("Andika"));
    EXPECT_THAT(widthIn("Dosis"), testing::AnyOf(widthIn("Quicksand"), widthIn("Andika")))
        << "although it is installed";
    EXPECT_EQ(sources.filesRead().size(), 3U) << "the palette and the fonts";
}

TEST_F(DrawingTest, AFaultNamesItsSource)
{
    draw("common/b.svg", "\n\n<g id='pale' fill='var(--pale)'/><g id='loop'><use href='#loop'/></g>");
    const std::pair<const char*, const char*> cases[] = {
        {"\n<g fill='var(--mauve)'/>", "a.svg:2: unknown variable --mauve"},
        {"<text>var(--label</text>", "a.svg:1: var( is not closed"},
        {"<use href='common/b.svg#pale'/>", "a.svg: common/b.svg:3: unknown variable --pale"},
        {"<use href='common/b.svg#cat'/>", "a.svg:1: unknown id in \"common/b.svg#cat\""},
        {"<g fill='url(#sky)'/>", "a.svg:1: unknown id in \"#sky\""},
        {"<use href='common/c.svg#cat'/>", "a.svg: common/c.svg: no such file"},
        {"<use href='common/b.svg#loop'/>", "common/b.svg:3: a drawing contains itself"},
        {"<g id='x'/>\n<g id='x'/>", "a.svg:2: a second element has the id \"x\""},
        {"\n<g>", "a.svg:2: "},
    };
    for (const auto& [elements, message] : cases) {
        draw("a.svg", elements);
        EXPECT_THAT([&] { squares(); }, failsWith(message));
    }
}

} // namespace
} // namespace sonarin::content
