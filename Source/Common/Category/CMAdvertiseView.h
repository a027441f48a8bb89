#pragma once
// CMAdvertiseView: one page of the advertisement marquee that advertises a stock: name, last
// price and change percent in one line (bold 15), coloured by direction (theme 402 rising, 408
// falling, 15 flat). Show type 1 draws the quote, any other nothing. It can show a title in one
// line (centred, 15) or, when longer than 1.5 lines, in two left-aligned lines of 14 instead.
// The name label (tag 1222334) is made once and reused on every redraw. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKStockListItem.h"

namespace yrk {

class CMAdvertiseView : public ui::View {
  FND_CLASS(CMAdvertiseView)

 public:
  static constexpr int64_t kNameTag = 1222334;

  explicit CMAdvertiseView(const gfx::Rect& frame = {});

  const std::shared_ptr<YRKStockListItem>& item() const { return item_; }
  void setItem(std::shared_ptr<YRKStockListItem> item);
  int64_t showType() const { return showType_; }
  void setShowType(int64_t type);
  const std::string& titleString() const { return titleString_; }
  void setTitleString(std::string title) { titleString_ = std::move(title); }
  // Shows titleString in the title label.
  void showTitleString();
  void redraw() { setNeedsDisplay(); }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // Price and percent texts as drawn (the percent signed on a rise).
  static std::pair<std::string, std::string> textsFor(const YRKStockListItem& item);

  const std::shared_ptr<ui::Label>& titleLabel() const { return label_; }

 private:
  void updateNameLabel();

  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<YRKStockListItem> item_;
  int64_t showType_ = 0;
  std::string titleString_;
};

}  // namespace yrk
