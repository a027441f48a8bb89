#pragma once
// WTHKTradeChooseTypeView: the drop-down chooser of the Hong Kong broker list pages (the order
// lists filter by market, the asset page picks its account view). The chosen row number is the
// currency class of HKTradeUtils.
//
// Folded, the view keeps the frame it was made with (normalFrame): a centred read-only text 70
// wide (15 pt, made smaller for an entry that would not fit) at x (w - 110) / 2 when 70 < w - 40, else w - 40 wide at x 0, and
// right after it the arrow button (40 x 30, "trade_dropdown.png", selected "trade_dropup.png").
// Unfolded (showFrame): normalFrame made taller by the list, min(count, 5) rows of cellHeight
// (30 unless the owner sets another), cut to whole points; the view comes to the front and the
// list shows under it, so more than five rows scroll.
//
// setListData / reloadData choose row 0 and show entry 0 (empty text for no entries);
// setSelectedRow changes the choice and the text without folding and tells nobody (a row
// outside the list is ignored); a picked row folds the list and then tells the delegate, also
// when it is the row already chosen. Rows may carry a delete button ("trade_account_delete.png",
// 18 x 18 at x normalFrame width - 30, tagged with the row number) that tells the delegate; the chooser removes nothing.
// setEnabled switches the arrow button alone. The delegate is not retained. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"

namespace yrk {

class WTHKTradeChooseTypeView;

class WTHKTradeChooseTypeViewDelegate {
 public:
  virtual ~WTHKTradeChooseTypeViewDelegate() = default;
  virtual void comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) {}
  virtual void comboxViewDeleteRowAtIndexText(WTHKTradeChooseTypeView& view, int32_t row, const std::string& text) {}
};

class WTHKTradeChooseTypeView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(WTHKTradeChooseTypeView)

 public:
  static constexpr double kDefaultCellHeight = 30;
  static constexpr int kVisibleRows = 5;
  static constexpr double kTextWidth = 70;
  static constexpr gfx::Color kRowTextColor = gfx::Color::fromRGB(84, 79, 86);
  static constexpr gfx::Color kSelectedRowColor = gfx::Color::fromRGB(238, 238, 238);

  static std::shared_ptr<WTHKTradeChooseTypeView> initWithFrame(const gfx::Rect& frame, bool isShowDelete = false);
  WTHKTradeChooseTypeView(const gfx::Rect& frame, bool isShowDelete);

  const std::shared_ptr<ui::Button>& imageBtn() const { return imageBtn_; }
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const gfx::Rect& normalFrame() const { return normalFrame_; }
  const gfx::Rect& showFrame() const { return showFrame_; }
  bool isShowDelete() const { return isShowDelete_; }
  bool isUnfolded() const { return imageBtn_->isSelected(); }

  const std::vector<std::string>& listData() const { return listData_; }
  void setListData(std::vector<std::string> entries);
  void reloadData();
  int32_t selectedRow() const { return selectedRow_; }
  void setSelectedRow(int32_t row);
  double cellHeight() const { return cellHeight_; }
  void setCellHeight(double height) { cellHeight_ = height; }
  void setEnabled(bool on) { imageBtn_->setEnabled(on); }

  std::shared_ptr<WTHKTradeChooseTypeViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTHKTradeChooseTypeViewDelegate>& d) { delegate_ = d; }

  // Folds the list.
  void hidden();
  // The arrow button's action: unfolds or folds.
  void changeShowStatus();
  // What a tap on a row does.
  void pickRow(int32_t row);
  // The delete button of a row (tagged with its row number), or none.
  static std::shared_ptr<ui::Button> deleteButtonOf(ui::TableViewCell& cell);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return cellHeight_; }
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override { pickRow(static_cast<int32_t>(ip.row)); }

 private:
  void deleteRow(int32_t row);
  // Shows an entry in the text, at the size that fits it.
  void showEntry(const std::string& text);

  std::shared_ptr<ui::Button> imageBtn_;
  std::shared_ptr<ui::TableView> listView_;
  gfx::Rect normalFrame_;
  gfx::Rect showFrame_;
  bool isShowDelete_ = false;
  int32_t selectedRow_ = 0;
  std::shared_ptr<ui::TextField> textField_;
  std::vector<std::string> listData_;
  std::weak_ptr<WTHKTradeChooseTypeViewDelegate> delegate_;
  double cellHeight_ = kDefaultCellHeight;
};

}  // namespace yrk
