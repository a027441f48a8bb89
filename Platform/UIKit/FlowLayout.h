#pragma once
// ui::FlowLayout: places the items of a collection view in lines, line after line, with a
// header before and a footer after each section.
//
// Vertical scrolling fills rows from left to right and stacks them downwards; horizontal
// scrolling fills columns from top to bottom and sets them side by side (everything is the
// vertical case with the axes swapped). Within a section: header (full width, the header
// reference height), the section inset, the lines, the inset, the footer. A line takes as many
// items as fit with at least minimumInteritemSpacing between them; the extra room of a full line
// is shared out between its items (the line is justified), while the section's last line keeps
// the minimum spacing, starting at the left inset. Items are centred on their line's height;
// lines are minimumLineSpacing apart.

#include <functional>
#include <string>
#include <vector>

#include "Graphics/Geometry.h"
#include "UIKit/IndexPath.h"

namespace ui {

inline constexpr const char* kCollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr const char* kCollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

enum class CollectionViewScrollDirection : int64_t { Vertical = 0, Horizontal };

struct CollectionViewLayoutAttributes {
  IndexPath indexPath;
  gfx::Rect frame;
  std::string kind;  // empty for a cell, else the supplementary element's kind
  bool isCell() const { return kind.empty(); }
};

class FlowLayout {
 public:
  gfx::Size itemSize{50, 50};
  double minimumLineSpacing = 10;
  double minimumInteritemSpacing = 10;
  gfx::EdgeInsets sectionInset;
  CollectionViewScrollDirection scrollDirection = CollectionViewScrollDirection::Vertical;
  gfx::Size headerReferenceSize;
  gfx::Size footerReferenceSize;

  // Per-item size (empty: itemSize for every item).
  using SizeFunction = std::function<gfx::Size(const IndexPath&)>;

  // Computes every frame for a view of `viewSize` with `itemCounts[s]` items in section s.
  void prepare(gfx::Size viewSize, const std::vector<int64_t>& itemCounts, const SizeFunction& sizeOf = nullptr);
  gfx::Size contentSize() const { return contentSize_; }
  const std::vector<CollectionViewLayoutAttributes>& allAttributes() const { return attributes_; }
  std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const gfx::Rect& rect) const;
  // Null frame when there is no such item.
  gfx::Rect frameForItemAtIndexPath(const IndexPath& ip) const;
  gfx::Rect frameForSupplementaryElement(const std::string& kind, int64_t section) const;

 private:
  std::vector<CollectionViewLayoutAttributes> attributes_;
  gfx::Size contentSize_;
};

}  // namespace ui
