#pragma once
// registerPageClass<Page, Base>: registers a page under its own class name, made through
// CMViewController::create (so its life-cycle hooks run), replacing a stand-in registered under
// that name before.

#include <memory>
#include <string>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"

namespace yrk {

template <class Page, class Base>
void registerPageClass(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(Page::staticClassName());
  info.superclass = std::string(Base::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<Page>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
