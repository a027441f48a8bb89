#pragma once
// The self-drawn right panels of the minute chart: one view that draws a fixed table of label and
// value rows from the detail model (dataXiang), for securities without a handicap column.
//
//   class                          rows N  separators    inset / narrowed  what
//   CMMinuteRightIndexView         12      5r, 9r        1 / 4             Shanghai / Shenzhen and plate
//                                                                          indices (rise / flat / fall
//                                                                          counts with "家")
//   CMMinuteRightIndexAbroadView   13      7r            1 / 4             foreign indices (rows 0-6)
//   CMMinuteRightIndexHKView       13      11r           0 / 3             Hong Kong indices and other
//                                                                          Hong Kong securities; rows 11
//                                                                          and 12 hold the refresh button
//   CMMinuteRightBIView            12      5r            1 / 4             rows 0-4 of the index table
//   CMMinuteRightFEView            13      5r, 10r       0 / 3             foreign exchange, interbank, OF
//   CMFuturesRightView             15      4r (+8r)      2 / 4             futures; a tap flips between
//                                                                          two pages (8r on the first only)
//
// Drawing: the border, then with r = height / N, text of 10 points when r < 23 else 13 (15 for
// the foreign and Hong Kong index tables); separators full width in the border colour; the text
// area is the bounds moved right by the inset, down by 1 and narrowed; in row k the label is
// left-aligned in 40404, the value right-aligned in the row's colour, both centred vertically and
// clipped. Prices are coloured against the previous close (402 above, 408 below, 15 equal);
// change rows follow the price's colour.
//
// Without a model the tables still draw: prices, amounts and volumes "--", the amplitude "--%",
// the counts 0. setDataXiang stores and redraws (no check); setDataPan / setDataMing only store.
// rows() gives what the table shows, for tests and for the drawing alike. Main thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMBaseMinuteRightView.h"

namespace ui {
class Button;
}

namespace yrk {

class CMMinuteRightRefreshButton;

// One row of a self-drawn table; an empty label and value leave the row blank.
struct CMMinuteRightTableRow {
  CMMinuteRightTableRow() = default;
  CMMinuteRightTableRow(std::string l, std::string v, uint32_t c, std::string u = {})
      : label(std::move(l)), value(std::move(v)), colorID(c), unit(std::move(u)) {}

  std::string label;
  std::string value;
  uint32_t colorID = 0;
  std::string unit;  // drawn after the value in the label colour ("家")
  bool operator==(const CMMinuteRightTableRow&) const = default;
};

class CMMinuteRightIndexView : public CMBaseMinuteRightView {
  FND_CLASS(CMMinuteRightIndexView)

 public:
  static constexpr uint32_t kLabelColorID = 40404;

  explicit CMMinuteRightIndexView(const gfx::Rect& frame = {});

  void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // --- The table
  virtual int32_t rowCount() const { return 12; }
  virtual std::vector<int32_t> separatorRows() const { return {5, 9}; }
  virtual double inset() const { return 1; }
  virtual double narrowing() const { return 4; }
  virtual double largeFontSize() const { return 13; }
  virtual std::vector<CMMinuteRightTableRow> rows() const;

  double rowHeight() const { return bounds().height() / rowCount(); }
  gfx::Font rowFont() const;

 protected:
  // The stored model, or an empty one of the kind `T` when there is none or it is of another kind.
  template <class T>
  const T& model() const {
    static const T empty;
    auto* m = dynamic_cast<const T*>(dataXiang().get());
    return m ? *m : empty;
  }
  // The rows shared by the index tables ("今开" "昨收" "成交额" "成交量" "振幅").
  std::vector<CMMinuteRightTableRow> indexHeadRows() const;
};

class CMMinuteRightIndexAbroadView : public CMMinuteRightIndexView {
  FND_CLASS(CMMinuteRightIndexAbroadView)

 public:
  using CMMinuteRightIndexView::CMMinuteRightIndexView;
  int32_t rowCount() const override { return 13; }
  std::vector<int32_t> separatorRows() const override { return {7}; }
  double largeFontSize() const override { return 15; }
  std::vector<CMMinuteRightTableRow> rows() const override;
};

class CMMinuteRightIndexHKView : public CMMinuteRightIndexAbroadView {
  FND_CLASS(CMMinuteRightIndexHKView)

 public:
  explicit CMMinuteRightIndexHKView(const gfx::Rect& frame = {});
  ~CMMinuteRightIndexHKView() override;

  std::vector<int32_t> separatorRows() const override { return {11}; }
  double inset() const override { return 0; }
  double narrowing() const override { return 3; }
  std::vector<CMMinuteRightTableRow> rows() const override;

  void setFrame(const gfx::Rect& frame) override;
  void updateColors() override;
  void didReceiveData() override;
  void showEarlyWarningButton() override;
  void hideEarlyWarningButton() override;
  std::shared_ptr<ui::Button> refreshBtn() const;
  const std::shared_ptr<CMMinuteRightRefreshButton>& refreshButton() const { return refresh_; }

 private:
  std::shared_ptr<CMMinuteRightRefreshButton> refresh_;
};

class CMMinuteRightBIView : public CMMinuteRightIndexView {
  FND_CLASS(CMMinuteRightBIView)

 public:
  using CMMinuteRightIndexView::CMMinuteRightIndexView;
  std::vector<int32_t> separatorRows() const override { return {5}; }
  std::vector<CMMinuteRightTableRow> rows() const override { return indexHeadRows(); }
};

class CMMinuteRightFEView : public CMMinuteRightIndexView {
  FND_CLASS(CMMinuteRightFEView)

 public:
  using CMMinuteRightIndexView::CMMinuteRightIndexView;
  int32_t rowCount() const override { return 13; }
  std::vector<int32_t> separatorRows() const override { return {5, 10}; }
  double inset() const override { return 0; }
  double narrowing() const override { return 3; }
  std::vector<CMMinuteRightTableRow> rows() const override;
};

class CMFuturesRightView : public CMMinuteRightIndexView {
  FND_CLASS(CMFuturesRightView)

 public:
  using CMMinuteRightIndexView::CMMinuteRightIndexView;
  int32_t rowCount() const override { return 15; }
  std::vector<int32_t> separatorRows() const override;
  double inset() const override { return 2; }
  std::vector<CMMinuteRightTableRow> rows() const override;

  // A tap flips the page.
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  bool isSecondPage() const { return isSecondPage_; }
  void setIsSecondPage(bool on) { isSecondPage_ = on; }

 private:
  bool isSecondPage_ = false;
};

}  // namespace yrk
