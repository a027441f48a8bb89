/*
 * Supplies picture and text pages to a swap view: a page is built at the view's bounds, filled
 * from an item, and its selection answered. Filling tests the page's type first, so a page of
 * another kind stays as it is.
 */
#include "CarouselPageFactories.h"

#include "CMLogMessage.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

ui::ViewPtr HotRecomCarouseFactory::initialCarouselViewWithSwapView(CMSwapView& swap) {
  return std::make_shared<ui::ImageView>(swap.bounds());
}

void HotRecomCarouseFactory::resetViewWithData(ui::View& page, const fnd::Value& item) {
  // The image loader is given a shared pointer, so the page must already be owned by one.
  auto view = std::dynamic_pointer_cast<ui::ImageView>(page.shared_from_this());
  if (!view) return;
  UIImageView_YRKURLCache::yrk_setImageWithURL(view, item.get(fnd::Value("showimgurl")).stringValue());
}

void HotRecomCarouseFactory::selectCarouseViewWithData(const fnd::Value& item) {
  auto d = delegate();
  if (d && d->selectCarouseWithData) d->selectCarouseWithData(item);
}

ui::ViewPtr TestCarouseFactory::initialCarouselViewWithSwapView(CMSwapView& swap) {
  auto label = std::make_shared<ui::Label>(swap.bounds());
  label->setFont(gfx::Font::systemFont(kFontSize));
  return label;
}

void TestCarouseFactory::resetViewWithData(ui::View& page, const fnd::Value& item) {
  if (auto* label = dynamic_cast<ui::Label*>(&page)) label->setText(item.stringValue());
}

void TestCarouseFactory::selectCarouseViewWithData(const fnd::Value& item) { CMLOG(CMLogLevelError, "%@", item); }

}  // namespace yrk
