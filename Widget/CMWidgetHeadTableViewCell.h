#pragma once
// The widget's header row: three index boxes side by side (tags 1000, 1001, 1002), each the width
// of a third of the widget and 70 points high, and a separator line along the bottom. A tap on a
// box reports its position (0 to 2) to the delegate.

#include <functional>
#include <memory>

#include "UIKit/GestureRecognizer.h"
#include "UIKit/ImageView.h"
#include "UIKit/TableViewCell.h"
#include "WidgetIndexView.h"

namespace yrk {

class CMWidgetHeadTableViewCellDelegate {
 public:
  virtual ~CMWidgetHeadTableViewCellDelegate() = default;
  // Empty when the delegate does not answer it.
  std::function<void(int64_t position)> widgetHeadViewClick;
};

class CMWidgetHeadTableViewCell : public ui::TableViewCell {
  FND_CLASS(CMWidgetHeadTableViewCell)

 public:
  static constexpr int64_t kBoxTag = 1000;
  static constexpr double kHeight = 70;

  CMWidgetHeadTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  // Fills the three boxes from entries 0 to 2; an array of fewer entries changes nothing.
  void setChangeData(const fnd::Value& entries);
  void tapGestureAction(ui::GestureRecognizer& recognizer);

  std::shared_ptr<CMWidgetHeadTableViewCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMWidgetHeadTableViewCellDelegate>& delegate) { delegate_ = delegate; }
  // The box at position 0 to 2.
  std::shared_ptr<WidgetIndexView> box(int64_t position) const;

 private:
  std::weak_ptr<CMWidgetHeadTableViewCellDelegate> delegate_;
};

}  // namespace yrk
