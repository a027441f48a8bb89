/*
 * Blends, adds, subtracts and measures layer values, reads and writes their parts by key path, and
 * prints them as text. The functions keep no state between calls and choose their path by the
 * alternative the variant holds; when two values differ in kind they fall back to one of the
 * inputs, or to a distance of 0. Blending and component access take an affine transform apart with
 * TransformParts and put it together again, while adding and subtracting work on the matrices
 * themselves. Rectangles are handled by recursion into their origin and size.
 */
#include "UIKit/LayerValue.h"

#include <cmath>
#include <sstream>

namespace ui {
namespace {

// `t` is not clamped: from 0 to 10, t = 1.2 gives 12, so a spring can run past its end value.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

gfx::Point lerp(gfx::Point a, gfx::Point b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// Compares the number and order of element kinds, not the coordinates. lerpPath depends on this
// having answered true.
bool sameShape(const gfx::Path& a, const gfx::Path& b) {
  const auto& ea = a.elements();
  const auto& eb = b.elements();
  if (ea.size() != eb.size()) return false;
  for (size_t i = 0; i < ea.size(); ++i)
    if (ea[i].type != eb[i].type) return false;
  return true;
}

// Needs sameShape(a, b): the loop counts a's elements, reads b at the same index and takes the
// kind from a alone. A shorter b would be read past its end.
gfx::Path lerpPath(const gfx::Path& a, const gfx::Path& b, double t) {
  gfx::Path out;
  const auto& ea = a.elements();
  const auto& eb = b.elements();
  for (size_t i = 0; i < ea.size(); ++i) {
    const auto& x = ea[i];
    const auto& y = eb[i];
    switch (x.type) {
      case gfx::Path::ElementType::MoveTo: out.moveTo(lerp(x.points[0], y.points[0], t)); break;
      case gfx::Path::ElementType::LineTo: out.lineTo(lerp(x.points[0], y.points[0], t)); break;
      case gfx::Path::ElementType::QuadTo:
        out.quadTo(lerp(x.points[0], y.points[0], t), lerp(x.points[1], y.points[1], t));
        break;
      case gfx::Path::ElementType::CurveTo:
        out.curveTo(lerp(x.points[0], y.points[0], t), lerp(x.points[1], y.points[1], t),
                    lerp(x.points[2], y.points[2], t));
        break;
      case gfx::Path::ElementType::Close: out.closePath(); break;
    }
  }
  return out;
}

gfx::Color lerpColor(const gfx::Color& a, const gfx::Color& b, double t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Answers a's pointer and stores b's in `second` if both hold a T; otherwise answers null and
// leaves `second` as it was. Both pointers lead into the arguments, so they last no longer than
// those do.
template <class T>
const T* both(const LayerValue& a, const LayerValue& b, const T** second) {
  const T* x = std::get_if<T>(&a);
  const T* y = std::get_if<T>(&b);
  if (!x || !y) return nullptr;
  *second = y;
  return x;
}

// Applies `op` per component of two values of one kind. Transforms and paths are handled by the
// callers.
template <class Op>
LayerValue combine(const LayerValue& a, const LayerValue& b, Op op) {
  // Once the indexes agree, each std::get on b below asks for the alternative just found in a, so
  // it cannot throw.
  if (a.index() != b.index()) return a;
  if (auto* x = std::get_if<double>(&a)) return op(*x, std::get<double>(b));
  if (auto* x = std::get_if<gfx::Point>(&a)) {
    auto y = std::get<gfx::Point>(b);
    return gfx::Point{op(x->x, y.x), op(x->y, y.y)};
  }
  if (auto* x = std::get_if<gfx::Size>(&a)) {
    auto y = std::get<gfx::Size>(b);
    return gfx::Size{op(x->width, y.width), op(x->height, y.height)};
  }
  if (auto* x = std::get_if<gfx::Rect>(&a)) {
    auto y = std::get<gfx::Rect>(b);
    return gfx::Rect{op(x->x(), y.x()), op(x->y(), y.y()), op(x->width(), y.width()), op(x->height(), y.height())};
  }
  if (auto* x = std::get_if<gfx::Color>(&a)) {
    auto y = std::get<gfx::Color>(b);
    return gfx::Color{op(x->r, y.r), op(x->g, y.g), op(x->b, y.b), op(x->a, y.a)};
  }
  if (auto* x = std::get_if<std::vector<double>>(&a)) {
    const auto& y = std::get<std::vector<double>>(b);
    // Lists of unequal length cannot be paired item by item, so `a` comes back unchanged.
    if (x->size() != y.size()) return a;
    std::vector<double> out(x->size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = op((*x)[i], y[i]);
    return out;
  }
  if (auto* x = std::get_if<std::vector<gfx::Color>>(&a)) {
    const auto& y = std::get<std::vector<gfx::Color>>(b);
    if (x->size() != y.size()) return a;
    std::vector<gfx::Color> out(x->size());
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = {op((*x)[i].r, y[i].r), op((*x)[i].g, y[i].g), op((*x)[i].b, y[i].b), op((*x)[i].a, y[i].a)};
    return out;
  }
  return a;
}

}  // namespace

// Undoes compose() step by step. The first matrix row (a, b) is the x axis after scale and
// rotation, so its length is scaleX and its direction the angle. Because that length is never
// negative, a mirror image shows up in scaleY: scale(-1, 2) comes apart as scaleX 1, scaleY -2 and
// rotation π, which multiply back to the same matrix.
TransformParts TransformParts::of(const gfx::AffineTransform& t) {
  TransformParts p;
  p.translateX = t.tx;
  p.translateY = t.ty;
  p.scaleX = std::hypot(t.a, t.b);
  double cs = 1, sn = 0;
  // An x axis of almost no length has no direction and would divide by zero; rotation then stays
  // 0, with cs = 1 and sn = 0, and scaleY is simply t.d.
  if (p.scaleX > 1e-12) {
    p.rotation = std::atan2(t.b, t.a);
    cs = t.a / p.scaleX;
    sn = t.b / p.scaleX;
  }
  // Turns the second row (c, d) back by the angle. What is left is (scaleY * skew, scaleY), hence
  // the division on the next line, which is skipped when scaleY is close to zero.
  p.scaleY = -sn * t.c + cs * t.d;
  p.skew = std::abs(p.scaleY) > 1e-12 ? (cs * t.c + sn * t.d) / p.scaleY : 0;
  return p;
}

// The order must mirror of(): scale, skew, rotation, translation. Translation comes last so that
// tx and ty are neither scaled nor turned and equal translateX and translateY.
gfx::AffineTransform TransformParts::compose() const {
  gfx::AffineTransform s = gfx::AffineTransform::scale(scaleX, scaleY);
  gfx::AffineTransform k{1, 0, skew, 1, 0, 0};
  return s.concat(k)
      .concat(gfx::AffineTransform::rotation(rotation))
      .concat(gfx::AffineTransform::translation(translateX, translateY));
}

LayerValue interpolateValues(const LayerValue& from, const LayerValue& to, double t) {
  // This check comes first because the std::get calls on `to` further down rely on equal kinds.
  if (from.index() != to.index()) return t < 0.5 ? from : to;
  if (const gfx::AffineTransform* b = nullptr; auto* a = both<gfx::AffineTransform>(from, to, &b)) {
    // Blending parts instead of matrix entries keeps a turn rigid. Halfway from no rotation to π/2
    // gives π/4 at scale 1; averaging the entries would give an x axis of (0.5, 0.5), shrunk to
    // about 0.71.
    TransformParts p = TransformParts::of(*a), q = TransformParts::of(*b);
    TransformParts r;
    r.translateX = lerp(p.translateX, q.translateX, t);
    r.translateY = lerp(p.translateY, q.translateY, t);
    r.scaleX = lerp(p.scaleX, q.scaleX, t);
    r.scaleY = lerp(p.scaleY, q.scaleY, t);
    r.rotation = lerp(p.rotation, q.rotation, t);
    r.skew = lerp(p.skew, q.skew, t);
    return r.compose();
  }
  if (const gfx::Path* b = nullptr; auto* a = both<gfx::Path>(from, to, &b)) {
    if (sameShape(*a, *b)) return lerpPath(*a, *b, t);
    return t < 0.5 ? from : to;
  }
  if (const gfx::Color* b = nullptr; auto* a = both<gfx::Color>(from, to, &b)) return lerpColor(*a, *b, t);
  if (std::holds_alternative<std::monostate>(from)) return from;
  // Unequal lengths must be caught before combine, which would answer `from` for every t and never
  // reach `to`.
  if (auto* a = std::get_if<std::vector<double>>(&from); a && a->size() != std::get<std::vector<double>>(to).size())
    return t < 0.5 ? from : to;
  if (auto* a = std::get_if<std::vector<gfx::Color>>(&from);
      a && a->size() != std::get<std::vector<gfx::Color>>(to).size())
    return t < 0.5 ? from : to;
  return combine(from, to, [t](double x, double y) { return lerp(x, y, t); });
}

LayerValue addValues(const LayerValue& a, const LayerValue& b) {
  if (a.index() != b.index()) return a;
  // Concatenation depends on order: `a` acts first and `b` acts on its result, so swapping the
  // arguments can give another transform.
  if (auto* x = std::get_if<gfx::AffineTransform>(&a)) return x->concat(std::get<gfx::AffineTransform>(b));
  if (std::holds_alternative<gfx::Path>(a)) return a;
  return combine(a, b, [](double x, double y) { return x + y; });
}

// For transforms with an inverse this is the counterpart of addValues: a, then the inverse of b,
// then b gives a again. A translation by 10 minus one by 4 leaves a translation by 6.
LayerValue subtractValues(const LayerValue& a, const LayerValue& b) {
  if (a.index() != b.index()) return a;
  if (auto* x = std::get_if<gfx::AffineTransform>(&a))
    return x->concat(std::get<gfx::AffineTransform>(b).inverted());
  if (std::holds_alternative<gfx::Path>(a)) return a;
  return combine(a, b, [](double x, double y) { return x - y; });
}

// Points (0, 0) and (3, 4) are 5 apart. A result of 0 therefore means either equal values or a
// kind that has no distance here, such as a rectangle or colour.
double valueDistance(const LayerValue& a, const LayerValue& b) {
  if (a.index() != b.index()) return 0;
  if (auto* x = std::get_if<double>(&a)) return std::abs(*x - std::get<double>(b));
  if (auto* x = std::get_if<gfx::Point>(&a)) {
    auto y = std::get<gfx::Point>(b);
    return std::hypot(x->x - y.x, x->y - y.y);
  }
  if (auto* x = std::get_if<gfx::Size>(&a)) {
    auto y = std::get<gfx::Size>(b);
    return std::hypot(x->width - y.width, x->height - y.height);
  }
  return 0;
}

// Cuts at the first dot only, so "bounds.size.width" gives "bounds" and "size.width", and the rest
// can be split again. Both views point into the caller's text, which has to outlive them.
std::pair<std::string_view, std::string_view> splitKeyPath(std::string_view keyPath) {
  size_t dot = keyPath.find('.');
  if (dot == std::string_view::npos) return {keyPath, {}};
  return {keyPath.substr(0, dot), keyPath.substr(dot + 1)};
}

LayerValue componentOf(const LayerValue& whole, std::string_view sub) {
  if (sub.empty()) return whole;
  if (auto* p = std::get_if<gfx::Point>(&whole)) {
    if (sub == "x") return p->x;
    if (sub == "y") return p->y;
    return {};
  }
  if (auto* s = std::get_if<gfx::Size>(&whole)) {
    if (sub == "width") return s->width;
    if (sub == "height") return s->height;
    return {};
  }
  if (auto* r = std::get_if<gfx::Rect>(&whole)) {
    // "size.width" recurses into the Size with "width"; plain "size" recurses with an empty rest
    // and gets the whole Size.
    auto [head, rest] = splitKeyPath(sub);
    if (head == "origin") return componentOf(r->origin, rest);
    if (head == "size") return componentOf(r->size, rest);
    return {};
  }
  if (auto* t = std::get_if<gfx::AffineTransform>(&whole)) {
    // The names are compared whole, not split, as "rotation" and "rotation.z" mean the same angle.
    TransformParts p = TransformParts::of(*t);
    if (sub == "rotation" || sub == "rotation.z") return p.rotation;
    // One number has to stand for two scales, so it is their mean: 2 and 3 read as 2.5. Writing
    // "scale" sets both to the same number, so reading and writing it back evens them out.
    if (sub == "scale") return (p.scaleX + p.scaleY) / 2;
    if (sub == "scale.x") return p.scaleX;
    if (sub == "scale.y") return p.scaleY;
    if (sub == "translation") return gfx::Size{p.translateX, p.translateY};
    if (sub == "translation.x") return p.translateX;
    if (sub == "translation.y") return p.translateY;
    return {};
  }
  return {};
}

bool setComponent(LayerValue& whole, std::string_view sub, const LayerValue& part) {
  if (sub.empty()) {
    // An empty `whole` accepts any kind; one that holds a value keeps its kind for good.
    if (hasValue(whole) && whole.index() != part.index()) return false;
    whole = part;
    return true;
  }
  const double* num = std::get_if<double>(&part);
  if (auto* p = std::get_if<gfx::Point>(&whole)) {
    if (!num) return false;
    if (sub == "x") p->x = *num;
    else if (sub == "y") p->y = *num;
    else return false;
    return true;
  }
  if (auto* s = std::get_if<gfx::Size>(&whole)) {
    if (!num) return false;
    if (sub == "width") s->width = *num;
    else if (sub == "height") s->height = *num;
    else return false;
    return true;
  }
  if (auto* r = std::get_if<gfx::Rect>(&whole)) {
    auto [head, rest] = splitKeyPath(sub);
    // Works on a copy and stores it only after the recursive call succeeds, so a refused part
    // leaves the rectangle untouched. The copy holds a value, so its kind cannot change and the
    // std::get calls below cannot throw.
    LayerValue piece;
    if (head == "origin") piece = r->origin;
    else if (head == "size") piece = r->size;
    else return false;
    if (!setComponent(piece, rest, part)) return false;
    if (head == "origin") r->origin = std::get<gfx::Point>(piece);
    else r->size = std::get<gfx::Size>(piece);
    return true;
  }
  if (auto* t = std::get_if<gfx::AffineTransform>(&whole)) {
    // One part changes and the others are composed again as they were. `*t` is assigned after the
    // last check, so the early returns leave the transform alone.
    TransformParts p = TransformParts::of(*t);
    if (sub == "translation") {
      auto sz = std::get_if<gfx::Size>(&part);
      if (!sz) return false;
      p.translateX = sz->width;
      p.translateY = sz->height;
    } else {
      if (!num) return false;
      if (sub == "rotation" || sub == "rotation.z") p.rotation = *num;
      else if (sub == "scale") p.scaleX = p.scaleY = *num;
      else if (sub == "scale.x") p.scaleX = *num;
      else if (sub == "scale.y") p.scaleY = *num;
      else if (sub == "translation.x") p.translateX = *num;
      else if (sub == "translation.y") p.translateY = *num;
      else return false;
    }
    *t = p.compose();
    return true;
  }
  return false;
}

std::string describeValue(const LayerValue& v) {
  std::ostringstream o;
  struct Visitor {
    std::ostringstream& o;
    void operator()(std::monostate) { o << "none"; }
    void operator()(double d) { o << d; }
    void operator()(gfx::Point p) { o << "(" << p.x << ", " << p.y << ")"; }
    void operator()(gfx::Size s) { o << "[" << s.width << " x " << s.height << "]"; }
    void operator()(const gfx::Rect& r) {
      o << "(" << r.x() << ", " << r.y() << "; " << r.width() << " x " << r.height() << ")";
    }
    void operator()(const gfx::Color& c) { o << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
    void operator()(const gfx::AffineTransform& t) {
      o << "[" << t.a << " " << t.b << " " << t.c << " " << t.d << " " << t.tx << " " << t.ty << "]";
    }
    void operator()(const gfx::Path& p) { o << "path(" << p.elements().size() << " elements)"; }
    void operator()(const std::vector<gfx::Color>& c) { o << "colors(" << c.size() << ")"; }
    void operator()(const std::vector<double>& d) {
      o << "[";
      for (size_t i = 0; i < d.size(); ++i) o << (i ? ", " : "") << d[i];
      o << "]";
    }
  };
  // The cast gives std::visit the plain variant, since traits such as std::variant_size are not
  // specialised for the derived LayerValue.
  std::visit(Visitor{o}, static_cast<const LayerValueBase&>(v));
  return o.str();
}

}  // namespace ui
