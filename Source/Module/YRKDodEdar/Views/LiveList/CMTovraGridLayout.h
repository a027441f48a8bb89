#pragma once
// CMTovraGridLayout: the geometry of the live pages' grid, two rooms a row.
//
// prepareLayout(collection width W, screen width S): section inset 5 / 10 / 5 / 10, spacing 10
// both ways, item width (W - 30) / 2; with e = (S - 30) / 2 the item is e + 32 high in the
// square style, h + h / 4 with h = e * 9 / 16 in the rect style.
//
// Decided here: the style is a setting ("LiveGridRectCells", off by default) read when the
// layout is made, or setIsRect; a layout pass never changes it (the original cleared it in every
// pass, which made the rect cells unreachable). The pages pick the cell by isRect.
//
// flowLayout(): the platform flow layout with the geometry and the given header and footer
// reference sizes.

#include "Graphics/Geometry.h"
#include "UIKit/FlowLayout.h"

namespace yrk {

class CMTovraGridLayout {
 public:
  static constexpr char kRectSetting[] = "LiveGridRectCells";

  CMTovraGridLayout();
  void prepareLayout(double collectionWidth, double screenWidth);

  bool isRect() const { return isRect_; }
  void setIsRect(bool on) { isRect_ = on; }

  gfx::Size itemSize() const { return itemSize_; }
  gfx::EdgeInsets sectionInset() const { return {5, 10, 5, 10}; }
  double minimumInteritemSpacing() const { return 10; }
  double minimumLineSpacing() const { return 10; }

  gfx::Size headerReferenceSize;
  gfx::Size footerReferenceSize;

  ui::FlowLayout flowLayout() const;

 private:
  bool isRect_ = false;
  gfx::Size itemSize_;
};

}  // namespace yrk
