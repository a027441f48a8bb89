#pragma once
// XDropDownPullUpListView: a floating list of rows (a title, an image or both) that its owner
// shows under a target view, or above it when the container has no room below; it closes on a
// choice or on a touch elsewhere.
//
//  - Made for a size (w, h) and a number of rows to show n: each row is h / n high; a list with
//    fewer titles than n (and no more images than titles) shrinks to its titles, row height kept.
//  - showInControllerView(container, target): opens downward from the target's bottom edge, or
//    upward from its top edge when the list would pass the container's bottom; moved left so as
//    to end at the screen's right edge when it would pass it; grows from height 0 in 0.2 s.
//  - Choosing a row runs the row callback with its index and closes the list animated.
//  - On "notifyPopViewTouch" (user info "popViewTouch": the touch event, or a touch) a touch
//    outside both the target and the list runs touchDismissAction and closes it at once.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

inline constexpr char kNotifyPopViewTouch[] = "notifyPopViewTouch";
inline constexpr char kPopViewTouchKey[] = "popViewTouch";

class XDropDownPullUpListViewCell : public ui::TableViewCell {
  FND_CLASS(XDropDownPullUpListViewCell)

 public:
  explicit XDropDownPullUpListViewCell(std::string reuseIdentifier);

  // Lays out the picture and title for what the row has (see the header comment of the list).
  void fillData(const std::optional<std::string>& title, const std::optional<std::string>& imageName);

  const std::shared_ptr<ui::ImageView>& imageV() const { return imageV_; }
  const std::shared_ptr<ui::Label>& titleL() const { return titleL_; }
  int64_t titleAlignment() const { return titleAlignment_; }
  void setTitleAlignment(int64_t a) { titleAlignment_ = a; }

 private:
  std::shared_ptr<ui::ImageView> imageV_;
  std::shared_ptr<ui::Label> titleL_;
  int64_t titleAlignment_ = 1;
};

class XDropDownPullUpListView : public ui::View {
  FND_CLASS(XDropDownPullUpListView)

 public:
  using RowAction = std::function<void(int64_t row)>;

  static constexpr double kOpenDuration = 0.2;

  XDropDownPullUpListView(gfx::Size size, int64_t displayRow, std::vector<std::string> imageNames,
                          std::vector<std::string> titles, RowAction selectedRowAction);
  XDropDownPullUpListView(gfx::Size size, int64_t displayRow, std::vector<std::string> titles,
                          RowAction selectedRowAction);
  ~XDropDownPullUpListView() override;

  void showInControllerView(const ui::ViewPtr& container, const ui::ViewPtr& target);
  void showInWindow(const ui::ViewPtr& window, const ui::ViewPtr& target) { showInControllerView(window, target); }
  void dismiss(bool animated);
  void dismissWithClickedRowIndex(int64_t row, bool animated);

  bool isShow() const { return isShow_; }
  int64_t displayRow() const { return displayRow_; }
  double rowHeight() const { return rowHeight_; }
  gfx::Size contentSize() const { return contentSize_; }
  int64_t direction() const { return direction_; }
  void setDirection(int64_t d) { direction_ = d; }
  gfx::Color itemColor() const { return itemColor_; }
  void setItemColor(gfx::Color c) { itemColor_ = c; }
  void setTouchDismissAction(std::function<void()> action) { touchDismissAction_ = std::move(action); }
  void setDidSelectedRowAction(RowAction action) { didSelectedRowAction_ = std::move(action); }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::vector<std::string>& imageNameArray() const { return imageNameArray_; }
  ui::ViewPtr selfTargetView() const { return selfTargetView_.lock(); }
  ui::ViewPtr selfSuperView() const { return selfSuperView_.lock(); }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }

 private:
  class Rows;

  void popViewTouched(const fnd::Value& userInfo);

  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<Rows> rows_;
  gfx::Size contentSize_;
  int64_t displayRow_ = 0;
  double rowHeight_ = 0;
  bool isShow_ = false;
  gfx::Color itemColor_ = gfx::Color::black();
  RowAction didSelectedRowAction_;
  int64_t direction_ = 0;
  std::weak_ptr<ui::View> selfTargetView_;
  std::function<void()> touchDismissAction_;
  std::vector<std::string> titleArray_;
  std::vector<std::string> imageNameArray_;
  std::weak_ptr<ui::View> selfSuperView_;
  std::shared_ptr<fnd::Object> touchToken_;
};

}  // namespace yrk
