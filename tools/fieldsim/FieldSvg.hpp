/*
 * Gathers body positions during a run and renders the final world as SVG text. The caller records
 * after each step, then passes the paths to the renderer, which walks the world's shape list
 * twice, once to find the bounds and once to draw, and lays the paths on top. Engine types come in
 * as template parameters, so no engine header is needed here. The bounds come from the shapes'
 * boxes alone; the paths do not widen them.
 */
#pragma once
// A picture of a run, for a person checking a field by eye: every shape of
// the world as it stands at the end (circles, segments, turned rectangles,
// sectors, flipper bats) and the path of each dynamic body, one polyline
// per body, sampled after every step. Written for either engine: `Kinds`
// names the engine's shape classes (Circle, Line, Rect, Sector, Flipper)
// and its ShapeType.
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "lang/NumberText.hpp"

namespace fieldsim {

// The dynamic bodies' positions after every step, in the world's order.
class BodyPaths {
 public:
  // A path belongs to a position among the dynamic bodies, not to a body's identity. In a list of
  // static, dynamic A, dynamic B, A is path 0 and B path 1. The set and order of dynamic bodies
  // must therefore stay the same between calls, or points of different bodies end up in one path.
  template <class World, class BodyType>
  void record(const World& world, BodyType dynamic) {
    std::size_t i = 0;
    for (const auto* b = world._bodyList; b != nullptr; b = b->next) {
      if (b->type != dynamic) continue;
      // The index grows by one per dynamic body, so it is never more than one past the end and a
      // single new path is enough.
      if (i == paths_.size()) paths_.emplace_back();
      paths_[i].push_back({b->x, b->y});
      ++i;
    }
  }
  struct Point {
    double x;
    double y;
  };
  const std::vector<std::vector<Point>>& paths() const noexcept { return paths_; }

 private:
  std::vector<std::vector<Point>> paths_;
};

namespace svg {

// Rounds to two decimals to keep the text short: 3.14159 becomes 314.159, then 314, then 3.14.
inline std::string n(double v) { return lang::numberToText(std::round(v * 100) / 100); }

}  // namespace svg

template <class Kinds, class World>
std::string fieldSvg(const World& world, const BodyPaths& paths) {
  using Type = typename Kinds::ShapeType;
  // These bounds serve a world without shapes, which gives the view box -10 -10 21 21 after
  // padding. The first shape replaces them outright, so a field far from the origin is not
  // stretched to include it.
  double minX = 0;
  double maxX = 1;
  double minY = 0;
  double maxY = 1;
  bool first = true;
  for (const auto* s = world._shapeList; s != nullptr; s = s->nextInWorld) {
    if (first || s->aabb.x1 < minX) minX = s->aabb.x1;
    if (first || s->aabb.x2 > maxX) maxX = s->aabb.x2;
    if (first || s->aabb.y1 < minY) minY = s->aabb.y1;
    if (first || s->aabb.y2 > maxY) maxY = s->aabb.y2;
    first = false;
  }
  const double pad = 10;
  std::ostringstream o;
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << svg::n(minX - pad) << ' ' << svg::n(minY - pad) << ' '
    << svg::n(maxX - minX + 2 * pad) << ' ' << svg::n(maxY - minY + 2 * pad) << "\">\n";
  o << "<g fill=\"none\" stroke=\"#333\" stroke-width=\"1\">\n";
  for (const auto* s = world._shapeList; s != nullptr; s = s->nextInWorld) {
    switch (s->type) {
      case Type::Circle: {
        // The casts in this switch are unchecked and rely on the type tag matching the shape's
        // real class.
        const auto& c = static_cast<const typename Kinds::Circle&>(*s);
        o << "<circle cx=\"" << svg::n(c.x) << "\" cy=\"" << svg::n(c.y) << "\" r=\"" << svg::n(c.radius) << "\"/>\n";
        break;
      }
      case Type::Line: {
        const auto& l = static_cast<const typename Kinds::Line&>(*s);
        o << "<line x1=\"" << svg::n(l.x1) << "\" y1=\"" << svg::n(l.y1) << "\" x2=\"" << svg::n(l.x2) << "\" y2=\""
          << svg::n(l.y2) << "\"/>\n";
        break;
      }
      case Type::Rect: {
        const auto& r = static_cast<const typename Kinds::Rect&>(*s);
        o << "<polygon points=\"";
        // The signs walk round the rectangle so that the outline does not cross itself. An
        // unturned one at (120, 300) with half sizes 20 and 10 gives 100,290 140,290 140,310
        // 100,310.
        const double sx[4] = {-1, 1, 1, -1};
        const double sy[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
          const double u = sx[k] * r.halfWidth;
          const double v = sy[k] * r.halfHeight;
          o << (k ? " " : "") << svg::n(r.x + u * r.basis00 + v * r.basis01) << ','
            << svg::n(r.y + u * r.basis10 + v * r.basis11);
        }
        o << "\"/>\n";
        break;
      }
      case Type::Sector: {
        const auto& c = static_cast<const typename Kinds::Sector&>(*s);
        // From the centre to the edge along d2, then an arc to the edge along d1, then back. The
        // last flag, 1, sweeps towards growing angles, so swapping d1 and d2 would bend the arc
        // the other way.
        o << "<path d=\"M" << svg::n(c.x) << ',' << svg::n(c.y) << " L" << svg::n(c.x + c.radius * c.d2x) << ','
          << svg::n(c.y + c.radius * c.d2y) << " A" << svg::n(c.radius) << ',' << svg::n(c.radius) << " 0 0 1 "
          << svg::n(c.x + c.radius * c.d1x) << ',' << svg::n(c.y + c.radius * c.d1y) << " Z\"/>\n";
        break;
      }
      case Type::Flipper: {
        const auto& f = static_cast<const typename Kinds::Flipper&>(*s);
        // The bat is one thick line from pivot to tip with round ends, so a taper does not show. A
        // radius of 10 and a roundRadius of 5 give a width of 20.
        const double tipX = f.x + f.length * std::cos(f.angle);
        const double tipY = f.y + f.length * std::sin(f.angle);
        o << "<line x1=\"" << svg::n(f.x) << "\" y1=\"" << svg::n(f.y) << "\" x2=\"" << svg::n(tipX) << "\" y2=\""
          << svg::n(tipY) << "\" stroke=\"#a33\" stroke-linecap=\"round\" stroke-width=\""
          << svg::n(f.radius + f.roundRadius * 2) << "\"/>\n";
        break;
      }
      // Other shape types are not drawn, though their boxes have already counted towards the
      // bounds.
      default:
        break;
    }
  }
  o << "</g>\n";
  // The modulus below must match the number of colours; the sixth path takes the first colour
  // again.
  const char* colours[] = {"#1f77b4", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b"};
  std::size_t k = 0;
  for (const auto& path : paths.paths()) {
    o << "<polyline fill=\"none\" stroke=\"" << colours[k++ % 5] << "\" stroke-width=\"0.7\" points=\"";
    for (std::size_t i = 0; i < path.size(); ++i) o << (i ? " " : "") << svg::n(path[i].x) << ',' << svg::n(path[i].y);
    o << "\"/>\n";
  }
  o << "</svg>\n";
  return o.str();
}

}  // namespace fieldsim
