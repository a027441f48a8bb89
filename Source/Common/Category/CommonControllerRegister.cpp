/*
 * Makes the library's pages and views available by class name. Pages go through addPage, whose
 * factory uses create(), so a page made by name is already initialised; views are added with their
 * superclass alone. Each page class is registered after the page class it derives from.
 */
#include "AdvertisementMarquView.h"
#include "CMTilePanelView.h"
#include "CMViewController.h"
#include "DodEdarCarouseView.h"
#include "Foundation/ClassRegistry.h"
#include "YRKMarqueeViewController.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

namespace common_controller_register_detail {

// Pages made by name are initialised as create() would.
template <class T, class Base>
void addPage(fnd::ClassRegistry& registry) {
  registry.add<T, Base>();
  fnd::ClassInfo info;
  info.name = std::string(T::staticClassName());
  info.superclass = std::string(Base::staticClassName());
  // create() gets no arguments here, so a page class registered this way must have a default
  // constructor.
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<T>()); };
  registry.add(std::move(info));
}

}  // namespace common_controller_register_detail

void registerCommonControllerClasses(fnd::ClassRegistry& registry) {
  namespace d = common_controller_register_detail;
  d::addPage<CMViewController, ui::ViewController>(registry);
  d::addPage<YRKStockBaseViewController, CMViewController>(registry);
  d::addPage<YRKMarqueeViewController, YRKStockBaseViewController>(registry);
  registry.add<CMTilePanelView, ui::View>();
  registry.add<CMTileView, ui::View>();
  registry.add<DodEdarCarouseView, ui::View>();
  registry.add<AdvertisementMarquView, ui::View>();
}

}  // namespace yrk
