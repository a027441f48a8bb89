/*
 * Computes the item size for two rooms a row in the chosen style and packs it into a platform flow
 * layout; prepareLayout must run before flowLayout.
 */
#include "CMTovraGridLayout.h"

#include "YRKAppContext.h"

namespace yrk {

CMTovraGridLayout::CMTovraGridLayout() { isRect_ = YRKConfiguredSetting(kRectSetting).boolValue(); }

void CMTovraGridLayout::prepareLayout(double collectionWidth, double screenWidth) {
  const gfx::EdgeInsets inset = sectionInset();
  const double width = (collectionWidth - inset.left - inset.right - minimumInteritemSpacing()) * 0.5;
  const double e = (screenWidth - 30) * 0.5;
  double height = e + 32;
  if (isRect_) {
    const double h = e * 9 / 16;
    // The quarter makes the cover four fifths of the item: at 320 points, h is 81.5625 and the
    // height 101.953125.
    height = h + h * 0.25;
  }
  itemSize_ = {width, height};
}

ui::FlowLayout CMTovraGridLayout::flowLayout() const {
  ui::FlowLayout flow;
  flow.itemSize = itemSize_;
  flow.minimumInteritemSpacing = minimumInteritemSpacing();
  flow.minimumLineSpacing = minimumLineSpacing();
  flow.sectionInset = sectionInset();
  flow.headerReferenceSize = headerReferenceSize;
  flow.footerReferenceSize = footerReferenceSize;
  return flow;
}

}  // namespace yrk
