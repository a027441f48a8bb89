#pragma once
// CMMatrixCellView: one cell of the matrix table (CMMatrixTable.h), a header cell of the column
// header row or a content cell of a row. The table makes the cells, places them, becomes each
// cell's delegate and has its owner fill them before they show.
//
// What a cell holds:
//  - highlightBackgroudView: a full-size view behind everything else (moved to the back at every
//    layout), theme colour 17, hidden until the row is touched;
//  - a single-tap recogniser (unless made with taps disabled) that reports matrixCellDidSelected;
//  - touches report matrixCell:didStatusChanged with 1 when they begin and 0 when they end or are
//    cancelled, after the view's own handling, also on a cell whose taps are disabled;
//  - labels made on first use and found again by fixed tags, so a cell the table reuses for
//    another row keeps them and only their texts and flags change: the plain centred label, and
//    the security column's name, code and badges (tags below).
//
// Highlight changes are always queued to the main queue: setHighlighted(h) keeps the flag at
// once and fades the highlight view in or out over 0.25 s on the next main-queue turn;
// setHighlighted(h, false) switches it on that turn without animation.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CMMatrixCellView;

// Implemented by the matrix table. Both operations are optional.
class CMMatrixCellViewDelegate {
 public:
  virtual ~CMMatrixCellViewDelegate() = default;
  virtual void matrixCellDidSelected(CMMatrixCellView& cell) {}
  // 1 when a touch begins on the cell, 0 when it ends or is cancelled.
  virtual void matrixCellDidStatusChanged(CMMatrixCellView& cell, int32_t status) {}
};

class CMMatrixCellView : public ui::View {
  FND_CLASS(CMMatrixCellView)

 public:
  // Tags of the labels the cell adds on first use.
  static constexpr int64_t kTagStockName = 2330;
  static constexpr int64_t kTagStockCode = 2331;
  static constexpr int64_t kTagRong = 2332;
  static constexpr int64_t kTagNotice = 2333;
  static constexpr int64_t kTagGMQ = 2342;
  static constexpr double kHighlightDuration = 0.25;

  // A content cell of column `col` and row `row`.
  static std::shared_ptr<CMMatrixCellView> initWithFrame(const gfx::Rect& frame, uint64_t col, uint64_t row,
                                                         bool disableTapGuesture = false);
  // A header cell of column `col` (row 0).
  static std::shared_ptr<CMMatrixCellView> initHeaderWithFrame(const gfx::Rect& frame, uint64_t col);

  explicit CMMatrixCellView(const gfx::Rect& frame, uint64_t col = 0, uint64_t row = 0);

  std::shared_ptr<CMMatrixCellViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMMatrixCellViewDelegate>& d) { delegate_ = d; }
  uint64_t idxCol() const { return idxCol_; }
  void setIdxCol(uint64_t col) { idxCol_ = col; }
  uint64_t idxRow() const { return idxRow_; }
  void setIdxRow(uint64_t row) { idxRow_ = row; }
  bool isHeader() const { return isHeader_; }
  bool highlighted() const { return highlighted_; }
  bool selected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  bool reused() const { return reused_; }
  void setReused(bool on) { reused_ = on; }
  const ui::ViewPtr& highlightBackgroudView() const { return highlightBackgroudView_; }

  void setHighlighted(bool highlighted);
  void setHighlighted(bool highlighted, bool animated);

  // --- The plain label: centred, theme colour 206, made on first use.
  const std::shared_ptr<ui::Label>& defaultLabel();
  // Sets the text at the largest system size, counting down from the base (16 for a header cell;
  // 20, 19 or 16 by device model for a content cell), at which it fits the label's width less 5
  // points, never below 12.
  void setLabelText(const std::string& text);
  std::string labelText();
  void setLabelColor(gfx::Color color);
  gfx::Color labelColor();

  // --- The security column of quote lists: name over code, margin "R", "Q" and notice "*".
  // The name and code labels take their theme colours (12, 208) again on every access, so a
  // reused cell follows the current theme.
  uint64_t rowIndexForData() const { return idxRow_; }
  std::shared_ptr<ui::Label> labelStockName();
  // Names of fewer than 7 characters are sized to their text; longer ones take the cell's width
  // less 10.
  void setStockNameText(const std::string& text);
  std::string stockNameText();
  std::shared_ptr<ui::Label> labelStockCode();
  void setStockCode(const std::string& text);
  std::string stockCode();
  std::shared_ptr<ui::Label> labelBRong();
  // false on a cell that never showed the badge makes nothing.
  void setBRong(bool on);
  std::shared_ptr<ui::Label> labelGMQ();
  void setBGMQ(bool on);
  std::shared_ptr<ui::Label> labelNotice();
  void setBNotice(bool on);

  void layoutSubviews() override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;
  std::string description() const override;

 private:
  void reportStatus(int32_t status);
  std::shared_ptr<ui::Label> taggedLabel(int64_t tag) const;

  bool isHeader_ = false;
  bool highlighted_ = false;
  bool selected_ = false;
  bool reused_ = false;
  std::weak_ptr<CMMatrixCellViewDelegate> delegate_;
  uint64_t idxCol_ = 0;
  uint64_t idxRow_ = 0;
  ui::ViewPtr highlightBackgroudView_;
  std::shared_ptr<ui::Label> defaultLabel_;
};

// The current theme's colour for `colorID` (clear when the theme has none).
gfx::Color matrixThemeColor(uint64_t colorID);

// The device-dependent base of a cell's size: `plus` on "iPhone7,1", `six` on "iPhone7,2",
// `other` on every other model.
double matrixSizeForDevice(double plus, double six, double other);

// The largest system font size from `base` down to `floor` at which `text` fits `width`
// (the floor when none does).
double fittingFontSize(const std::string& text, double width, double base, double floor = 12);

}  // namespace yrk
