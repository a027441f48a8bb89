/*
 * Computes all frames of a sectioned line layout in one pass and answers later queries from the
 * stored result. prepare() walks the sections with a running position, gathers items greedily into
 * lines and records headers, cells and footers in that order. The queries scan this list linearly,
 * so they reflect the inputs of the last prepare() call, and changing a layout property has no
 * effect until it runs again.
 */
#include "UIKit/FlowLayout.h"

#include <algorithm>

namespace ui {

void FlowLayout::prepare(gfx::Size viewSize, const std::vector<int64_t>& itemCounts, const SizeFunction& sizeOf) {
  attributes_.clear();
  const bool vertical = scrollDirection == CollectionViewScrollDirection::Vertical;
  // Work in flow coordinates: `across` is the direction a line runs (x when vertical), `along`
  // the direction lines follow each other.
  auto flip = [vertical](gfx::Rect r) { return vertical ? r : gfx::Rect{r.y(), r.x(), r.height(), r.width()}; };
  auto across = [vertical](gfx::Size s) { return vertical ? s.width : s.height; };
  auto along = [vertical](gfx::Size s) { return vertical ? s.height : s.width; };
  const double lineStart = vertical ? sectionInset.left : sectionInset.top;
  const double lineEndInset = vertical ? sectionInset.right : sectionInset.bottom;
  const double beforeLines = vertical ? sectionInset.top : sectionInset.left;
  const double afterLines = vertical ? sectionInset.bottom : sectionInset.right;
  const double room = std::max(0.0, across(viewSize) - lineStart - lineEndInset);

  double pos = 0;
  for (size_t s = 0; s < itemCounts.size(); ++s) {
    const int64_t section = int64_t(s);
    const double headerLength = along(headerReferenceSize);
    if (headerLength > 0)
      attributes_.push_back({IndexPath(section, 0), flip({0, pos, across(viewSize), headerLength}),
                             kCollectionElementKindSectionHeader});
    pos += headerLength + beforeLines;
    // A negative count is treated as zero; an empty section still gets its header, insets and
    // footer.
    const int64_t count = std::max<int64_t>(0, itemCounts[s]);
    int64_t i = 0;
    bool firstLine = true;
    while (i < count) {
      // Gather one line.
      std::vector<gfx::Size> sizes;
      double used = 0;
      int64_t j = i;
      for (; j < count; ++j) {
        gfx::Size sz = sizeOf ? sizeOf(IndexPath(section, j)) : itemSize;
        const double need = across(sz) + (sizes.empty() ? 0 : minimumInteritemSpacing);
        // The first item is taken even when it is wider than the room, which guarantees that the
        // outer loop advances. The small tolerance keeps rounding errors from pushing out an item
        // that fits exactly.
        if (!sizes.empty() && used + need > room + 1e-9) break;
        sizes.push_back(sz);
        used += need;
      }
      const bool lastLine = j >= count;
      double gap = minimumInteritemSpacing;
      // `used` already includes the minimum gaps, so only the rest is shared out. With room 300,
      // items 80 wide and spacing 10, three items use 260; the gap becomes 10 + 40 / 2 = 30 and
      // the items start at 0, 110 and 220. The size check avoids dividing by zero.
      if (!lastLine && sizes.size() > 1) gap += (room - used) / double(sizes.size() - 1);
      double lineLength = 0;
      for (auto& sz : sizes) lineLength = std::max(lineLength, along(sz));
      if (!firstLine) pos += minimumLineSpacing;
      double x = lineStart;
      for (size_t k = 0; k < sizes.size(); ++k) {
        const double a = across(sizes[k]), l = along(sizes[k]);
        attributes_.push_back({IndexPath(section, i + int64_t(k)), flip({x, pos + (lineLength - l) / 2, a, l}), {}});
        x += a + gap;
      }
      pos += lineLength;
      firstLine = false;
      i = j;
    }
    pos += afterLines;
    const double footerLength = along(footerReferenceSize);
    if (footerLength > 0)
      attributes_.push_back({IndexPath(section, 0), flip({0, pos, across(viewSize), footerLength}),
                             kCollectionElementKindSectionFooter});
    pos += footerLength;
  }
  // Across the lines the content is exactly as large as the view, even if an oversized item sticks
  // out.
  contentSize_ = vertical ? gfx::Size{viewSize.width, pos} : gfx::Size{pos, viewSize.height};
}

std::vector<CollectionViewLayoutAttributes> FlowLayout::layoutAttributesForElementsInRect(const gfx::Rect& rect) const {
  std::vector<CollectionViewLayoutAttributes> out;
  for (const auto& a : attributes_)
    if (a.frame.intersects(rect)) out.push_back(a);
  return out;
}

gfx::Rect FlowLayout::frameForItemAtIndexPath(const IndexPath& ip) const {
  for (const auto& a : attributes_)
    if (a.isCell() && a.indexPath == ip) return a.frame;
  return gfx::Rect::null();
}

// A header or footer of zero length was never recorded, so asking for it gives the null rect.
gfx::Rect FlowLayout::frameForSupplementaryElement(const std::string& kind, int64_t section) const {
  for (const auto& a : attributes_)
    if (a.kind == kind && a.indexPath.section == section) return a.frame;
  return gfx::Rect::null();
}

}  // namespace ui
