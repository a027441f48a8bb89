#pragma once
// One stock row of the widget (50 points high): the name with the code under it on the left, the
// price and a change button on the right, a separator line along the bottom. The button shows
// the change ratio (categoryType 0) or amount (1) on a background coloured by its sign; a tap
// on it asks the delegate to switch every row.

#include <functional>
#include <memory>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/TableViewCell.h"
#include "WidgetIndexView.h"

namespace yrk {

class CMWidgetNormalCellDelegate {
 public:
  virtual ~CMWidgetNormalCellDelegate() = default;
  // Empty when the delegate does not answer it.
  std::function<void()> widgatCellTypeChangeClick;
};

class CMWidgetNormalCell : public ui::TableViewCell {
  FND_CLASS(CMWidgetNormalCell)

 public:
  static constexpr double kHeight = 50;

  CMWidgetNormalCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  void setData(const fnd::Value& entry);
  void changeContent(ui::Control& button);
  static std::shared_ptr<ui::Label> createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                         gfx::Color textColor, const gfx::Font& font,
                                                         gfx::TextAlignment alignment);

  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& codeLabel() const { return codeLabel_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Button>& changeButton() const { return changeButton_; }
  int64_t categoryType() const { return categoryType_; }
  void setCategoryType(int64_t type) { categoryType_ = type; }
  std::shared_ptr<CMWidgetNormalCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMWidgetNormalCellDelegate>& delegate) { delegate_ = delegate; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> codeLabel_;
  std::shared_ptr<ui::Label> priceLabel_;
  std::shared_ptr<ui::Button> changeButton_;
  std::shared_ptr<ui::ImageView> lineImageView_;
  int64_t categoryType_ = 0;
  std::weak_ptr<CMWidgetNormalCellDelegate> delegate_;
};

}  // namespace yrk
