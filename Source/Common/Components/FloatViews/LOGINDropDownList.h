#pragma once
// LOGINDropDownList: a combo box. A read-only text field with an arrow button; the button
// unfolds a list of the choices under the field (at most 8 rows show, each field height - 5
// high, the rest scroll), or, in picker mode (init type 1), opens a sheet with the choices on a
// picker wheel and a "确定" button. The shown value can be masked (account numbers: all but the
// first two and last two characters become "*"), and rows can carry a delete button.
//
// Unfolded geometry for n choices and a folded frame (x, y, w, h): list height
// c = whole part of (min(n, 8) x (h - 5)); the control grows to h + c; the list sits at
// (line width, h + line width), w - 2 line widths wide and c - 2 line widths high.
//
// Choosing (a row, or the sheet's button) sets selectedRow, shows the entry, folds the list and
// tells the delegate dropdownListDidSelectRowAtIndexPath (row, section 0). Main thread only.
//
// For tests: textField(), arrowButton(), listView(), sheet(), picker(), isShowList().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/IndexPath.h"
#include "UIKit/PickerView.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"

namespace yrk {

class LOGINDropDownList;

class LOGINDropDownListDelegate {
 public:
  virtual ~LOGINDropDownListDelegate() = default;
  virtual void dropdownListDidSelectRowAtIndexPath(LOGINDropDownList& list, const ui::IndexPath& ip) {}
  virtual void dropdownListDidDeleteRowAtIndex(LOGINDropDownList& list, int32_t row) {}
  virtual void dropdownListDidBeginEditing(LOGINDropDownList& list) {}
  virtual void dropdownListDidEndEditing(LOGINDropDownList& list) {}
};

class LOGINDropDownList : public ui::View {
  FND_CLASS(LOGINDropDownList)

 public:
  static constexpr int32_t kPickerMode = 1;
  static constexpr int64_t kMaxVisibleRows = 8;

  explicit LOGINDropDownList(const gfx::Rect& frame, int32_t type = 0);
  ~LOGINDropDownList() override;

  // The arrow button's action.
  void dropdown();
  void setShowList(bool show);
  bool isShowList() const { return showList_; }

  void setContent(const std::string& text);
  const std::string& getContent() const { return strContent_; }
  void setMaskValue(bool mask);
  bool isMaskContent() const { return isMaskContent_; }
  static std::string maskAccount(const std::string& text);

  void setDefaultRow(int32_t row);
  int32_t defaultRow() const { return defaultRow_; }
  void setCurrentRow(int32_t row) { selectedRow_ = row; }
  int32_t getSelectedRow() const { return selectedRow_; }
  void setShowDropDownBtn(bool on);
  bool showDropDownBtn() const { return showDropDownBtn_; }
  void enableBtnShowList(bool on);
  void setDropDownListFrame(const gfx::Rect& frame);

  bool showDeleteBtn() const { return showDeleteBtn_; }
  void setShowDeleteBtn(bool on);
  gfx::Color lineColor() const { return lineColor_; }
  void setLineColor(gfx::Color c) { lineColor_ = c; setNeedsDisplay(); }
  gfx::Color listBgColor() const { return listBgColor_; }
  void setListBgColor(gfx::Color c) { listBgColor_ = c; }
  int64_t borderStyle() const { return borderStyle_; }
  void setBorderStyle(int64_t s) { borderStyle_ = s; }
  const std::vector<std::string>& list() const { return list_; }
  void setList(std::vector<std::string> list);
  std::shared_ptr<LOGINDropDownListDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<LOGINDropDownListDelegate> d) { delegate_ = std::move(d); }

  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const std::shared_ptr<ui::Button>& arrowButton() const { return arrowButton_; }
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const std::shared_ptr<ui::PickerView>& picker() const { return picker_; }
  // The open picker sheet (on the key window), null when closed.
  ui::ViewPtr sheet() const { return sheet_.lock(); }
  int64_t pickerRow() const { return pickerRow_; }
  gfx::Rect unfoldedFrame() const;
  double listHeight() const;

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  class Parts;
  friend class Parts;

  void buildList();
  void layoutList();
  void chooseRow(int32_t row);
  void openSheet();
  void closeSheet();
  void showValue();

  std::shared_ptr<ui::TextField> textField_;
  bool showList_ = false;
  bool listBuilt_ = false;
  bool showDropDownBtn_ = true;
  bool showDeleteBtn_ = false;
  bool isMaskContent_ = false;
  std::shared_ptr<ui::TableView> listView_;
  gfx::Rect foldedFrame_;
  gfx::Color lineColor_ = gfx::Color::white();
  gfx::Color listBgColor_ = gfx::Color::white();
  double lineWidth_ = 1;
  int64_t borderStyle_ = 0;
  std::shared_ptr<ui::Button> arrowButton_;
  size_t arrowTarget_ = 0;
  bool arrowConnected_ = true;
  int32_t selectedRow_ = 0;
  int32_t defaultRow_ = 0;
  std::string strContent_;
  std::weak_ptr<LOGINDropDownListDelegate> delegate_;
  std::shared_ptr<ui::PickerView> picker_;
  int64_t pickerRow_ = 0;
  std::weak_ptr<ui::View> sheet_;
  int32_t initType_ = 0;
  std::vector<std::string> list_;
  std::shared_ptr<Parts> parts_;
};

}  // namespace yrk
