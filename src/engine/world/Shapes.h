#pragma once

#include "engine/Prelude.h"

struct XmlElement;

/// Triangles that run clockwise when seen from outside.
struct Surface {
    struct Point {
        Vec3 position;
        /// From the shape's first colour (0) to its second (1).
        float blend = 0;
    };

    std::vector<Point> points;
    std::vector<uint32_t> indices;
    /// Whether it looks right only with hard edges.
    bool faceted = false;
};

/// The surface of a shape element of a model, about one unit across and centred on the origin. Fails on any other
/// element.
Surface MakeShape(const XmlElement& element);
