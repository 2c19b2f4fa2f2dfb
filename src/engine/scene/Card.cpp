#include "engine/scene/Card.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace sonarin {
namespace {

constexpr int discRadius = 48;
constexpr int discSide = 2 * discRadius + 2;

/// A white disc whose two middle rows and columns are alike, so that they can be stretched.
Bitmap makeDisc()
{
    const auto fromMiddle = [](int i) { return std::max(std::abs(i + 0.5 - discSide / 2.0) - 1, 0.0); };
    Image image(discSide, discSide);
    for (int y = 0; y < discSide; ++y) {
        for (int x = 0; x < discSide; ++x) {
            const double cover =
                std::clamp((discRadius + 0.5 - std::hypot(fromMiddle(x), fromMiddle(y))) / 2, 0.0, 1.0);
            image.at(x, y) = Color::mix({0, 0, 0, 0}, Color::white, cover);
        }
    }
    return Bitmap(image);
}

/// One of the three stretches of a side: where it lies in the disc, and where on the card.
struct Slice {
    double source, sourceLength, start, length;
};

std::array<Slice, 3> slice(double side, double radius)
{
    return {{{0, discRadius, 0, radius},
             {discRadius, 2, radius, side - 2 * radius},
             {discRadius + 2, discRadius, side - radius, radius}}};
}

} // namespace

Card::Card(Size size, Color color, double radius)
    : fill_(color), radius_(std::min({radius, size.width / 2, size.height / 2})),
      disc_(std::make_shared<Texture>(makeDisc()))
{
    setContentSize(size);
    setCascading(true);
}

void Card::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    for (const Slice& row : slice(contentSize().height, radius_)) {
        for (const Slice& column : slice(contentSize().width, radius_)) {
            const Rect source{column.source, discSide - row.source - row.sourceLength, column.sourceLength,
                              row.sourceLength};
            const Vec2 stretch{column.length / column.sourceLength, row.length / row.sourceLength};
            list.addFrame({disc_, source}, toWindow * Transform::placement({column.start, row.start}, 0, stretch),
                          fill_ * tint);
        }
    }
}

} // namespace sonarin
