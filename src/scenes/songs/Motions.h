#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

// The motions that several songs share.
namespace sonarin {

/// Fades in, does something meanwhile, and fades out again in the same time.
Action showDuring(double fade, Action meanwhile);

/// Fades in, holds and fades out.
Action showFor(double fade, double hold);

/// `showDuring` for a node that is made for one showing, and removes itself after it.
Action showOnce(double fade, Action meanwhile);

// Each of these goes one way in `seconds` and back in as many.

Action thereAndBack(double seconds, Vec2 offset);
Action rock(double seconds, double degrees);
/// Scales to `peak` and then to `base`.
Action pulse(double seconds, double peak, double base = 1);

/// Scales to `scale` while it moves by `shift`.
Action zoomTo(double seconds, double scale, Vec2 shift);

// Each of these goes one way in `seconds`, stays for `hold` and comes back.

Action moveFor(double seconds, Vec2 offset, double hold);
Action zoomFor(double seconds, double scale, double hold);
Action zoomFor(double seconds, double scale, Vec2 shift, double hold);

/// A cloud's endless drift sideways and back, at two paces by turns.
Action drift(double distance, double seconds, double secondsNextTime);

/// Puts a node at a position of the 1024 x 768 layout, at a scale.
void standAt(Node* node, Vec2 position, double scale);

template <typename Nodes = std::initializer_list<Node*>>
void runOnEach(const Nodes& nodes, const Action& action)
{
    for (Node* node : nodes)
        node->run(action);
}

/// Moves two copies of a picture without end, by `stride` every `seconds`. The second stands one stride behind the
/// first, and a copy that has left the window goes back behind the other.
void scrollBand(Node* first, Node* second, double seconds, Vec2 stride);

/// The same, with the motion that carries a copy one stride.
void scrollBand(Node* first, Node* second, const Action& oneStride, Vec2 stride);

} // namespace sonarin
