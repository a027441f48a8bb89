/*
 * Ties colours of views, labels, buttons and layers to the current theme. Each setter wraps its
 * colour change in a function, registers it with the theme manager for that object and runs it at
 * once. The function keeps the colour's ID, not the colour, so each run looks it up in the theme
 * then current.
 */
#include "ThemeAddition.h"

#include <optional>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/View.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace theme_addition_detail {

constexpr const char kIsBindKey[] = "isBind";
constexpr const char kThemeColoringKey[] = "themeColoring";

// Empty without a current theme; the callers choose what to show instead.
std::optional<gfx::Color> currentColor(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID) : std::nullopt;
}

// Binds `apply` (run with the object while it lives) and runs it once.
template <class T>
void bindAndApply(const std::shared_ptr<T>& object, std::function<void(T&)> apply) {
  if (!object) return;
  // The registered function holds the object weakly: a shared pointer in it would keep the object
  // alive for as long as the binding exists.
  std::weak_ptr<T> weak = object;
  YRKUIThemeManger::sharedYRKUIThemeManger().bind(object, [weak, apply] {
    if (auto o = weak.lock()) apply(*o);
  });
  apply(*object);
}

}  // namespace theme_addition_detail

namespace ThemeBind {

bool isBind(const fnd::Object& object) { return object.associatedValue(theme_addition_detail::kIsBindKey).boolValue(); }

void setIsBind(fnd::Object& object, bool on) {
  object.setAssociatedValue(theme_addition_detail::kIsBindKey, fnd::Value(on));
}

}  // namespace ThemeBind

namespace ThemeAddition {

bool themeColoring(const fnd::Object& object) {
  return object.associatedValue(theme_addition_detail::kThemeColoringKey).boolValue();
}

// Only stores the mark on the object; the colour setters below do not consult it.
void setThemeColoring(fnd::Object& object, bool on) {
  object.setAssociatedValue(theme_addition_detail::kThemeColoringKey, fnd::Value(on));
}

void setThemeBackgroundColor(const std::shared_ptr<ui::View>& view, uint64_t colorID) {
  theme_addition_detail::bindAndApply<ui::View>(view, [colorID](ui::View& v) {
    // Without a colour the view turns transparent, whereas labels and layers fall back to black.
    v.setBackgroundColor(theme_addition_detail::currentColor(colorID).value_or(gfx::Color::clear()));
  });
}

void setThemeTextColor(const std::shared_ptr<ui::Label>& label, uint64_t colorID) {
  theme_addition_detail::bindAndApply<ui::Label>(label, [colorID](ui::Label& l) {
    l.setTextColor(theme_addition_detail::currentColor(colorID).value_or(gfx::Color::black()));
  });
}

void setThemeTitleColor(const std::shared_ptr<ui::Button>& button, uint64_t colorID, ui::ControlState state) {
  theme_addition_detail::bindAndApply<ui::Button>(button, [colorID, state](ui::Button& b) {
    // The optional goes on as it is, so a missing colour reaches the button as "none" for this
    // state, with no fallback chosen here.
    b.setTitleColor(theme_addition_detail::currentColor(colorID), state);
  });
}

void setThemeBorderColor(const std::shared_ptr<ui::Layer>& layer, uint64_t colorID) {
  theme_addition_detail::bindAndApply<ui::Layer>(layer, [colorID](ui::Layer& l) {
    l.setBorderColor(theme_addition_detail::currentColor(colorID).value_or(gfx::Color::black()));
  });
}

}  // namespace ThemeAddition

}  // namespace yrk
