#pragma once
// EntrustDropDownList: the pick list of the fund and Hong Kong forms: a read-only text showing the
// chosen item, a drop button (a square of the box's height at its right edge) and a list of up to
// sixteen visible rows (more scroll) that opens under the box, each row (closed height - 5) high.
// The list is built on its first opening; open, the view's frame grows by the list
// (min(n, 16) x (closed height - 5)) and the list is outlined in lineColor. Choosing a row shows
// it, closes the list and tells the delegate. The text offers no typing and no filtering.
// listBgColor and borderStyle are kept and never drawn. The delegate is not retained.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"

namespace yrk {

class EntrustDropDownList;

class EntrustDropDownListDelegate {
 public:
  virtual ~EntrustDropDownListDelegate() = default;
  virtual void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) {}
};

class EntrustDropDownList : public ui::View,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public ui::TextFieldDelegate {
  FND_CLASS(EntrustDropDownList)

 public:
  static constexpr size_t kMaxVisibleRows = 16;

  static std::shared_ptr<EntrustDropDownList> create(const gfx::Rect& frame);
  explicit EntrustDropDownList(const gfx::Rect& frame);

  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const std::shared_ptr<ui::Button>& dropDownBtn() const { return dropDownBtn_; }
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const std::vector<std::string>& list() const { return list_; }
  void setList(std::vector<std::string> list) { list_ = std::move(list); }
  bool showList() const { return showList_; }
  bool isDrawList() const { return isDrawList_; }
  void setShowList(bool show);
  void dropdown();
  void resetStatus();
  void setDropDownListFrame(const gfx::Rect& frame);
  int32_t getSelectedRow() const { return selectedRow_; }
  void setCurrentRow(int32_t row) { selectedRow_ = row; }
  int32_t selectedRow() const { return selectedRow_; }
  void setSelectedRow(int32_t row) { selectedRow_ = row; }
  const gfx::Rect& oldFrame() const { return oldFrame_; }
  const gfx::Rect& newFrame() const { return newFrame_; }
  gfx::Color lineColor() const { return lineColor_; }
  void setLineColor(gfx::Color c) { lineColor_ = c; }
  gfx::Color listBgColor() const { return listBgColor_; }
  void setListBgColor(gfx::Color c) { listBgColor_ = c; }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double w) { lineWidth_ = w; }
  int64_t borderStyle() const { return borderStyle_; }
  void setBorderStyle(int64_t s) { borderStyle_ = s; }
  // The list's height for the items held now.
  double listHeight() const;

  std::shared_ptr<EntrustDropDownListDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<EntrustDropDownListDelegate>& d) { delegate_ = d; }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void textFieldDidBeginEditing(ui::TextField&) override { setShowList(false); }

 private:
  void drawView();
  void drawList();
  void layoutList();

  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::Button> dropDownBtn_;
  std::shared_ptr<ui::TableView> listView_;
  std::vector<std::string> list_;
  bool showList_ = false;
  bool isDrawList_ = false;
  gfx::Rect oldFrame_;
  gfx::Rect newFrame_;
  gfx::Color lineColor_ = gfx::Color::white();
  gfx::Color listBgColor_ = gfx::Color::white();
  double lineWidth_ = 1;
  int64_t borderStyle_ = 0;
  int32_t selectedRow_ = 0;
  std::weak_ptr<EntrustDropDownListDelegate> delegate_;
};

}  // namespace yrk
