#pragma once
// ComboxView: the combo box of the trade forms (shareholder account, bank, login account,
// currency ...): a read-only text showing the chosen item, a drop button and a list of up to
// five visible rows (more scroll) that opens under the box; optionally every row carries a
// delete button (saved login accounts).
//
// Closed: the frame given at creation (normalFrame), the list hidden, the button not selected.
// Open: showFrame (normalFrame made taller by the list, min(30 x items, 150), and in extend mode
// 1 offsetWidth wider to the right, in mode 2 offsetWidth wider to the left), the list visible
// under the text, the button selected, the box in front of its siblings. In mode 2 the text and
// the button move offsetWidth right while open, so they stay where they were on screen.
//
// setListData shows the first item and selects row 0 (it resets a row chosen earlier);
// setSelectedRow ignores rows outside the list and tells the delegate nothing; a tap on a row
// shows it, closes the list and tells the delegate; a row's delete button tells the delegate
// (the box removes nothing itself). The delegate is not retained.
//
// Look: texts 84/79/86 at system font 16, rows 30 high, the chosen row grey 238, list border 1
// in 204; pictures "trade_dropdown.png" / "trade_dropup.png" / "trade_account_delete.png".
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"

namespace yrk {

class ComboxView;

class ComboxViewDelegate {
 public:
  virtual ~ComboxViewDelegate() = default;
  virtual void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {}
  virtual void comboxViewDeleteRowAtIndexText(ComboxView& view, int32_t row, const std::string& text) {}
};

class ComboxView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(ComboxView)

 public:
  static constexpr double kRowHeight = 30;
  static constexpr double kMaxListHeight = 150;
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(84, 79, 86);
  static constexpr gfx::Color kSelectedRowColor = gfx::Color::fromRGB(238, 238, 238);
  enum ExtendType : uint64_t { kExtendNone = 0, kExtendRight = 1, kExtendLeft = 2 };

  static std::shared_ptr<ComboxView> create(const gfx::Rect& frame, bool isShowDelete = false);
  ComboxView(const gfx::Rect& frame, bool isShowDelete);

  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  // Puts `field` in the text's place, under the drop button; the box shows its items in it.
  void setTextField(const std::shared_ptr<ui::TextField>& field);
  const std::shared_ptr<ui::Button>& imageBtn() const { return imageBtn_; }
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const std::vector<std::string>& listData() const { return listData_; }
  void setListData(std::vector<std::string> list);
  void reloadData();
  int32_t selectedRow() const { return selectedRow_; }
  void setSelectedRow(int32_t row);
  bool isShowDelete() const { return isShowDelete_; }
  const gfx::Rect& normalFrame() const { return normalFrame_; }
  const gfx::Rect& showFrame() const { return showFrame_; }
  bool isOpen() const { return imageBtn_->isSelected(); }

  void changeShowStatus();
  void setListShowStatusNormal();
  void hidden();
  void setListViewHidden();
  void setAotuSizeToWidthOffWidth(uint64_t extendType, float offsetWidth);
  void setBorderColor(gfx::Color color);
  // The drop button only; the text stays read-only either way.
  void setEnabled(bool on);
  void deleteItem(int32_t row);

  std::shared_ptr<ComboxViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<ComboxViewDelegate>& d) { delegate_ = d; }

  // ---- the list ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

 private:
  void open();
  void close();
  void placeForMode(bool open);

  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::Button> imageBtn_;
  std::shared_ptr<ui::TableView> listView_;
  std::vector<std::string> listData_;
  gfx::Rect normalFrame_;
  gfx::Rect showFrame_;
  bool isShowDelete_ = false;
  uint64_t extendType_ = kExtendNone;
  float offsetWidth_ = 0;
  int32_t selectedRow_ = 0;
  std::weak_ptr<ComboxViewDelegate> delegate_;
};

}  // namespace yrk
