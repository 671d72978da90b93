// Points, rectangles and 2D affine matrices in stage pixels (x grows to the right, y downward).
//
// Edge rule: a Rect covers [left, right) x [top, bottom). Two rectangles overlap only when they share
// an area: rectangles that merely touch along an edge or at a corner do not overlap. An empty Rect
// (nothing in it) overlaps nothing and is ignored by unite().
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool empty = true;

    static Rect fromSize(double left, double top, double width, double height) {
        return {left, top, left + width, top + height, !(width > 0 && height > 0)};
    }
    double width() const { return empty ? 0 : right - left; }
    double height() const { return empty ? 0 : bottom - top; }

    bool overlaps(const Rect& o) const {
        return !empty && !o.empty && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(Point p) const {
        return !empty && p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    void unite(const Rect& o) {
        if (o.empty) {
            return;
        }
        if (empty) {
            *this = o;
            return;
        }
        left = std::min(left, o.left);
        top = std::min(top, o.top);
        right = std::max(right, o.right);
        bottom = std::max(bottom, o.bottom);
    }
};

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scale, then rotate (degrees, clockwise on screen), then translate.
    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        const double r = rotationDeg * 3.14159265358979323846 / 180.0;
        const double cs = std::cos(r);
        const double sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    /// This matrix applied after `inner`: (this * inner)(p) = this(inner(p)).
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The inverse map; the identity when this matrix cannot be inverted (a zero scale).
    Matrix inverse() const {
        const double det = a * d - b * c;
        if (det == 0) {
            return {};
        }
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    /// The axis-aligned box around the image of `r`.
    Rect map(const Rect& r) const {
        if (r.empty) {
            return r;
        }
        const Point p[4] = {apply({r.left, r.top}), apply({r.right, r.top}), apply({r.left, r.bottom}),
                            apply({r.right, r.bottom})};
        Rect out{p[0].x, p[0].y, p[0].x, p[0].y, false};
        for (const Point& q : p) {
            out.left = std::min(out.left, q.x);
            out.top = std::min(out.top, q.y);
            out.right = std::max(out.right, q.x);
            out.bottom = std::max(out.bottom, q.y);
        }
        out.empty = !(out.right > out.left && out.bottom > out.top);
        return out;
    }
};

} // namespace engine
