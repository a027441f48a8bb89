#pragma once
// ui::CollectionView: items in sections placed by a FlowLayout, with cells and supplementary
// views (section headers and footers) reused as they scroll in and out of sight, like TableView.
//
// Cells and supplementary views are made by factories registered per reuse identifier; the data
// source takes them with dequeueReusableCellWithReuseIdentifier /
// dequeueReusableSupplementaryViewOfKind, which answer a pooled view (after prepareForReuse) or
// a new one. Only elements whose frames meet the visible bounds are built.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "UIKit/FlowLayout.h"
#include "UIKit/IndexPath.h"
#include "UIKit/ScrollView.h"

namespace ui {

class CollectionView;

class CollectionReusableView : public View {
  FND_CLASS(CollectionReusableView)

 public:
  using View::View;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  virtual void prepareForReuse() {}

 private:
  friend class CollectionView;
  std::string reuseIdentifier_;
};

class CollectionViewCell : public CollectionReusableView {
  FND_CLASS(CollectionViewCell)

 public:
  explicit CollectionViewCell(const gfx::Rect& frame = {});
  const ViewPtr& contentView() const { return contentView_; }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool on) { selected_ = on; }
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool on) { highlighted_ = on; }
  void prepareForReuse() override;
  void layoutSubviews() override;

 private:
  ViewPtr contentView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

using CollectionViewCellPtr = std::shared_ptr<CollectionViewCell>;
using CollectionReusableViewPtr = std::shared_ptr<CollectionReusableView>;

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int64_t numberOfSectionsInCollectionView(CollectionView&) { return 1; }
  virtual int64_t numberOfItemsInSection(CollectionView&, int64_t section) = 0;
  virtual CollectionViewCellPtr cellForItemAtIndexPath(CollectionView&, const IndexPath&) = 0;
  virtual CollectionReusableViewPtr viewForSupplementaryElementOfKind(CollectionView&, const std::string& kind,
                                                                      const IndexPath&) {
    return nullptr;
  }
};

class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  // Flow layout: an empty answer uses the layout's itemSize.
  virtual std::optional<gfx::Size> sizeForItemAtIndexPath(CollectionView&, const IndexPath&) { return std::nullopt; }
  virtual void willDisplayCell(CollectionView&, CollectionViewCell&, const IndexPath&) {}
  virtual void didSelectItemAtIndexPath(CollectionView&, const IndexPath&) {}
  virtual void didDeselectItemAtIndexPath(CollectionView&, const IndexPath&) {}
};

class CollectionView : public ScrollView {
  FND_CLASS(CollectionView)

 public:
  explicit CollectionView(const gfx::Rect& frame = {}, FlowLayout layout = {});

  FlowLayout& layout() { return layout_; }
  // Changes the layout and lays the items out again.
  void setLayout(const FlowLayout& layout);
  void setDataSource(const std::shared_ptr<CollectionViewDataSource>& ds) { dataSource_ = ds; }
  void setCollectionDelegate(const std::shared_ptr<CollectionViewDelegate>& d);

  void registerCellClass(const std::string& identifier, std::function<CollectionViewCellPtr()> factory);
  void registerSupplementaryViewClass(const std::string& kind, const std::string& identifier,
                                      std::function<CollectionReusableViewPtr()> factory);
  // A pooled cell (prepared for reuse) or a new one from the registered factory (a plain cell and
  // an error line when nothing is registered).
  CollectionViewCellPtr dequeueReusableCellWithReuseIdentifier(const std::string& identifier, const IndexPath&);
  CollectionReusableViewPtr dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                                   const std::string& identifier, const IndexPath&);

  void reloadData();
  int64_t numberOfSections() const { return int64_t(counts_.size()); }
  int64_t numberOfItemsInSection(int64_t section) const;
  std::vector<CollectionViewCellPtr> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleItems();
  CollectionViewCellPtr cellForItemAtIndexPath(const IndexPath& ip);
  CollectionReusableViewPtr supplementaryViewForElementKind(const std::string& kind, int64_t section);
  std::optional<IndexPath> indexPathForItemAtPoint(gfx::Point point) const;

  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool on) { allowsMultipleSelection_ = on; }
  std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
  // Programmatic: no delegate calls.
  void selectItemAtIndexPath(const IndexPath& ip);
  void deselectItemAtIndexPath(const IndexPath& ip);
  // A tap on an item: didDeselect for the previous one, didSelect for this one (with multiple
  // selection a second tap deselects).
  void tapItemAtIndexPath(const IndexPath& ip);

  // A touch that goes down and up on one item (the list not moving when it went down, and no
  // drag taking it over) taps that item.
  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void touchesCancelled(const TouchSet& touches, const Event* event) override;

  void layoutSubviews() override;

 protected:
  void contentOffsetDidChange() override;

 private:
  using SupplementaryKey = std::pair<std::string, int64_t>;  // kind, section
  void relayout();
  void tile();
  bool valid(const IndexPath& ip) const;

  FlowLayout layout_;
  std::weak_ptr<CollectionViewDataSource> dataSource_;
  std::weak_ptr<CollectionViewDelegate> delegate_;
  std::vector<int64_t> counts_;
  gfx::Size laidOutFor_;
  bool loaded_ = false;
  bool tiling_ = false;
  std::map<IndexPath, CollectionViewCellPtr> cells_;
  std::map<SupplementaryKey, CollectionReusableViewPtr> supplementary_;
  std::map<std::string, std::vector<CollectionReusableViewPtr>> pools_;  // key: [kind "/"] identifier
  std::map<std::string, std::function<CollectionViewCellPtr()>> cellFactories_;
  std::map<std::string, std::function<CollectionReusableViewPtr()>> viewFactories_;
  std::set<IndexPath> selected_;
  bool allowsMultipleSelection_ = false;
  std::shared_ptr<Touch> itemTouch_;
  std::optional<IndexPath> touchedItem_;
};

}  // namespace ui
