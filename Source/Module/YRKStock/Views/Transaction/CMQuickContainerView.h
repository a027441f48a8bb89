#pragma once
// CMQuickContainerView: the list of the five ready-made replies that the reply and comment bars
// and the topic page offer instead of the keyboard. A plain table at (0, 0, width, 200),
// background "f7f9fb", no separators; 5 rows of 40 points, each (reuse identifier "inderiasdf")
// with a clear label (30, 0, width - 30, 40) in "0b0c0f" (tag 10202), a bottom line
// (0, 39.5, width, 0.5) in "c3c3c5" and a selected background "e0e0e0". Choosing a row deselects
// it (animated) and hands its text to the delegate's quickContainerViewComment.
//
// For the ui::test driver: the table ("quick-reply-list"); rows are found by their text.
// Main thread.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/View.h"

namespace yrk {

class CMQuickContainerViewDelegate {
 public:
  virtual ~CMQuickContainerViewDelegate() = default;
  virtual void quickContainerViewComment(const std::string& text) { (void)text; }
};

class CMQuickContainerView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(CMQuickContainerView)

 public:
  static constexpr double kListHeight = 200;
  static constexpr double kRowHeight = 40;
  static constexpr int64_t kLabelTag = 10202;
  static constexpr const char* kCellIdentifier = "inderiasdf";
  static const std::array<const char*, 5>& quickReplies();

  static std::shared_ptr<CMQuickContainerView> initWithFrame(const gfx::Rect& frame,
                                                             const std::shared_ptr<CMQuickContainerViewDelegate>& delegate);
  explicit CMQuickContainerView(const gfx::Rect& frame);

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::vector<std::string>& listArray() const { return listArray_; }
  std::shared_ptr<CMQuickContainerViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMQuickContainerViewDelegate>& delegate) { delegate_ = delegate; }
  void layoutSubviews() override;

  // ui::TableViewDataSource / ui::TableViewDelegate
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

 private:
  void build();

  std::shared_ptr<ui::TableView> tableView_;
  std::vector<std::string> listArray_;
  std::weak_ptr<CMQuickContainerViewDelegate> delegate_;
};

}  // namespace yrk
