#pragma once
// YRKLTIntroMenuView: the lottery pages' drop-down menu of further functions ("参与合买",
// "历史走势", "玩法介绍" and the like): titled rows 51.5 high with their icons on a speech-bubble
// panel. Up to four titles make it 51.5 × n + 10 high; no titles, or five and more, 164.5, and
// then its list scrolls so that every row can be reached (a fixed list would hide the rows after
// the third). Choosing a row tells the delegate (index and title), then removes the first
// tag-4999 view of the application window, the touch layer that holds the menu.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Image.h"
#include "UIKit/TableView.h"
#include "UIKit/View.h"

namespace yrk {

class YRKLTIntroMenuView;

class YRKLTIntroMenuViewDelegate {
 public:
  virtual ~YRKLTIntroMenuViewDelegate() = default;
  virtual void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) {}
};

class YRKLTIntroMenuView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTIntroMenuView)

 public:
  static constexpr double kRowHeight = 51.5;
  static constexpr double kDefaultHeight = 164.5;
  static constexpr int64_t kPanelTag = 113;
  static constexpr int64_t kTouchLayerTag = 4999;

  // Takes x, y and width from `frame` and sets its own height.
  static std::shared_ptr<YRKLTIntroMenuView> create(const gfx::Rect& frame, std::vector<std::string> titles = {},
                                                    std::vector<gfx::Image> images = {});
  explicit YRKLTIntroMenuView(const gfx::Rect& frame);
  // The height of a menu of `count` titles.
  static double heightFor(size_t count);

  const std::vector<std::string>& itemsArray() const { return items_; }
  void setDelegate(const std::shared_ptr<YRKLTIntroMenuViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  // A row chosen (as a tap does).
  void choose(int64_t row);

  void layoutSubviews() override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(items_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override { choose(path.row); }

 private:
  std::vector<std::string> items_;
  std::vector<gfx::Image> images_;
  std::weak_ptr<YRKLTIntroMenuViewDelegate> delegate_;
  std::shared_ptr<ui::TableView> table_;
};

}  // namespace yrk
