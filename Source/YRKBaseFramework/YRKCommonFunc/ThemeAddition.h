#pragma once
// Theme colour bindings of views, labels, buttons and layers.
//
// A typed binding (setThemeBackgroundColor and the like) registers, with the shared theme
// manager, a callback that sets one colour of the object from the current theme's colour ID,
// and runs it once at once; after every theme switch the manager runs it again. The callback
// holds the object weakly. A colour the theme lacks gives the platform default (a clear view
// background, black label text, the button's default title colour, a black layer border).
//
// One object keeps one list of callbacks: a new binding of an object replaces its earlier
// ones (a button that binds two states one after the other keeps only the second), except
// between beginThemeColor and endThemeColor, where the object's bindings add up and run in
// order. themeColorVirud binds one callback that recolours several parts of an object together;
// themeColorVirudEx also tells the callback whether it runs for a theme change (true) or for
// the first colouring (false). Both always replace the object's earlier callbacks.
//
// Main thread (the callbacks change views).

#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Object.h"
#include "UIKit/Control.h"
#include "YRKUIThemeManger.h"

namespace ui {
class Button;
class Label;
class Layer;
class View;
}  // namespace ui

namespace yrk {

// The per-object flag of the binding list: the object has a record.
namespace ThemeBind {
bool isBind(const fnd::Object& object);
void setIsBind(fnd::Object& object, bool on);
}  // namespace ThemeBind

namespace ThemeAddition {

// While on, new bindings of the object add to its callbacks instead of replacing them.
bool themeColoring(const fnd::Object& object);
void setThemeColoring(fnd::Object& object, bool on);
inline void beginThemeColor(fnd::Object& object) { setThemeColoring(object, true); }
inline void endThemeColor(fnd::Object& object) { setThemeColoring(object, false); }

void setThemeBackgroundColor(const std::shared_ptr<ui::View>& view, uint64_t colorID);
void setThemeTextColor(const std::shared_ptr<ui::Label>& label, uint64_t colorID);
void setThemeTitleColor(const std::shared_ptr<ui::Button>& button, uint64_t colorID,
                        ui::ControlState state = ui::ControlState::Normal);
void setThemeBorderColor(const std::shared_ptr<ui::Layer>& layer, uint64_t colorID);

template <class T>
void themeColorVirud(const std::shared_ptr<T>& object, std::function<void(const std::shared_ptr<T>&)> callback) {
  if (!object || !callback) return;
  setThemeColoring(*object, false);
  std::weak_ptr<T> weak = object;
  YRKUIThemeManger::sharedYRKUIThemeManger().bind(object, [weak, callback] {
    if (auto o = weak.lock()) callback(o);
  });
  callback(object);
}

template <class T>
void themeColorVirudEx(const std::shared_ptr<T>& object,
                       std::function<void(const std::shared_ptr<T>&, bool onChange)> callback) {
  if (!object || !callback) return;
  setThemeColoring(*object, false);
  std::weak_ptr<T> weak = object;
  YRKUIThemeManger::sharedYRKUIThemeManger().bind(object, [weak, callback] {
    if (auto o = weak.lock()) callback(o, true);
  });
  callback(object, false);
}

}  // namespace ThemeAddition

}  // namespace yrk
