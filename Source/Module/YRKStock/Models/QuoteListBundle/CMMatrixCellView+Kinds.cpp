#include "CMMatrixCellView+Kinds.h"

#include <functional>

#include "Foundation/Text.h"
#include "Graphics/Font.h"

namespace yrk {

namespace CMMatrixCellView_Kinds_detail {

template <class T>
std::shared_ptr<T> tagged(CMMatrixCellView& cell, int64_t tag, const std::function<std::shared_ptr<T>()>& make) {
  for (const auto& v : cell.subviews())
    if (v->tag() == tag)
      if (auto found = std::dynamic_pointer_cast<T>(v)) return found;
  auto made = make();
  made->setTag(tag);
  cell.addSubview(made);
  return made;
}

std::shared_ptr<ui::Label> clearLabel(double fontSize, gfx::Color color) {
  return ui::makeLabel({}, gfx::Font::systemFont(fontSize), color);
}

void fitToText(ui::Label& label) { label.setFrame({label.frame().origin, label.sizeThatFits({0, 0})}); }

// A label centred at x = `cx` whose centre y is `cy` (or whose top is `top` when cy < 0).
void place(ui::Label& label, double cx, double cy, double top) {
  fitToText(label);
  const gfx::Size size = label.frame().size;
  const double y = cy >= 0 ? cy - size.height / 2 : top;
  label.setFrame({{cx - size.width / 2, y}, size});
}

// Sets the text of a title label and places it: centred at `cxFraction` of the cell's width, at
// an eighth of its height (top title) or with its top at half the height (sub-titles).
void setPlacedTitle(CMMatrixCellView& cell, ui::Label& label, const std::string& text, double cxFraction, bool top) {
  label.setText(text);
  const gfx::Rect b = cell.bounds();
  place(label, b.width() * cxFraction, top ? b.height() * 0.125 : -1, b.height() / 2);
}

std::shared_ptr<ui::Label> halfLabel(CMMatrixCellView& cell, int64_t tag, bool right) {
  return tagged<ui::Label>(cell, tag, [&cell, right] {
    const gfx::Rect b = cell.bounds();
    auto label = clearLabel(16, gfx::Color::fromRGB(124, 135, 148));
    label->setFrame({{right ? b.width() / 2 : 0, 0}, {b.width() / 2, b.height()}});
    label->setTextAlignment(gfx::TextAlignment::Center);
    return label;
  });
}

}  // namespace CMMatrixCellView_Kinds_detail

namespace CMMatrixCellView_ComplexCell {
using namespace CMMatrixCellView_Kinds;
using namespace CMMatrixCellView_Kinds_detail;

namespace {
std::shared_ptr<ui::Label> titled(CMMatrixCellView& cell, int64_t tag) {
  return tagged<ui::Label>(cell, tag, [] { return clearLabel(14, matrixThemeColor(206)); });
}
void setTitled(CMMatrixCellView& cell, int64_t tag, const std::string& text, double cxFraction, bool top) {
  setPlacedTitle(cell, *titled(cell, tag), text, cxFraction, top);
}
}  // namespace

std::shared_ptr<ui::Label> topTitleLabel(CMMatrixCellView& cell) { return titled(cell, kTagTopTitle); }
std::string topTitle(CMMatrixCellView& cell) { return topTitleLabel(cell)->text(); }
void setTopTitle(CMMatrixCellView& cell, const std::string& text) { setTitled(cell, kTagTopTitle, text, 0.5, true); }
std::shared_ptr<ui::Label> supt1Label(CMMatrixCellView& cell) { return titled(cell, kTagSubTitle1); }
std::string subTitle1(CMMatrixCellView& cell) { return supt1Label(cell)->text(); }
void setSubTitle1(CMMatrixCellView& cell, const std::string& text) { setTitled(cell, kTagSubTitle1, text, 0.25, false); }
std::shared_ptr<ui::Label> supt2Label(CMMatrixCellView& cell) { return titled(cell, kTagSubTitle2); }
std::string subTitle2(CMMatrixCellView& cell) { return supt2Label(cell)->text(); }
void setSubTitle2(CMMatrixCellView& cell, const std::string& text) { setTitled(cell, kTagSubTitle2, text, 0.75, false); }
std::shared_ptr<ui::Label> label1(CMMatrixCellView& cell) { return halfLabel(cell, kTagLeftHalf, false); }
std::shared_ptr<ui::Label> label2(CMMatrixCellView& cell) { return halfLabel(cell, kTagRightHalf, true); }
}  // namespace CMMatrixCellView_ComplexCell

namespace CMMatrixCellView_PlateCell {
using namespace CMMatrixCellView_Kinds;
using namespace CMMatrixCellView_Kinds_detail;

namespace {
std::shared_ptr<ui::Label> white(CMMatrixCellView& cell, int64_t tag) {
  return tagged<ui::Label>(cell, tag, [] { return clearLabel(matrixSizeForDevice(16, 15, 14), gfx::Color::white()); });
}
void setWhite(CMMatrixCellView& cell, int64_t tag, const std::string& text, double cxFraction, bool top) {
  setPlacedTitle(cell, *white(cell, tag), text, cxFraction, top);
}
}  // namespace

std::shared_ptr<ui::Label> plateTopTitleLabel(CMMatrixCellView& cell) { return white(cell, kTagTopTitle); }
std::string plateTopTitle(CMMatrixCellView& cell) { return plateTopTitleLabel(cell)->text(); }
void setPlateTopTitle(CMMatrixCellView& cell, const std::string& text) { setWhite(cell, kTagTopTitle, text, 0.5, true); }
std::shared_ptr<ui::ImageView> plateBgView(CMMatrixCellView& cell) {
  for (const auto& v : cell.subviews())
    if (v->tag() == kTagLeftHalf)
      if (auto found = std::dynamic_pointer_cast<ui::ImageView>(v)) return found;
  const gfx::Rect b = cell.bounds();
  auto image = std::make_shared<ui::ImageView>(gfx::Rect{{3, 5}, {b.width() - 6, b.height() - 10}});
  image->setTag(kTagLeftHalf);
  cell.insertSubviewAtIndex(image, 0);
  return image;
}
std::shared_ptr<ui::Label> plateSupt1Label(CMMatrixCellView& cell) { return white(cell, kTagSubTitle1); }
std::string plateSubTitle1(CMMatrixCellView& cell) { return plateSupt1Label(cell)->text(); }
void setPlateSubTitle1(CMMatrixCellView& cell, const std::string& text) {
  setWhite(cell, kTagSubTitle1, text, 0.25, false);
}
std::shared_ptr<ui::Label> plateSupt2Label(CMMatrixCellView& cell) { return white(cell, kTagSubTitle2); }
std::string plateSubTitle2(CMMatrixCellView& cell) { return plateSupt2Label(cell)->text(); }
void setPlateSubTitle2(CMMatrixCellView& cell, const std::string& text) {
  setWhite(cell, kTagSubTitle2, text, 0.75, false);
}
}  // namespace CMMatrixCellView_PlateCell

namespace CMMatrixCellView_YRKTop10BrokerageCell {
using namespace CMMatrixCellView_Kinds;
using namespace CMMatrixCellView_Kinds_detail;

std::shared_ptr<ui::Label> labelTop10StockName(CMMatrixCellView& cell) {
  return tagged<ui::Label>(cell, kTagTop10Name, [] {
    auto label = clearLabel(matrixSizeForDevice(16, 15, 14), gfx::Color::fromRGB(215, 227, 236));
    label->setFrame({{10, 4}, {0, 0}});
    return label;
  });
}
void setStockNameTopText(CMMatrixCellView& cell, const std::string& text) {
  auto label = labelTop10StockName(cell);
  label->setText(text);
  fitToText(*label);
  if (fnd::text::utf16Length(text) >= 7)
    label->setFrame({label->frame().origin, {cell.bounds().width() - 10, label->frame().height()}});
}
std::string stockNameTopText(CMMatrixCellView& cell) { return labelTop10StockName(cell)->text(); }
std::shared_ptr<ui::Label> labelTop10StockCode(CMMatrixCellView& cell) {
  return tagged<ui::Label>(cell, kTagTop10Code, [&cell] {
    auto label = clearLabel(12, gfx::Color::fromRGB(148, 161, 176));
    label->setFrame({{10, cell.bounds().height() / 2 + 2}, {0, 0}});
    return label;
  });
}
void setStockTopCode(CMMatrixCellView& cell, const std::string& text) {
  auto label = labelTop10StockCode(cell);
  label->setText(text);
  fitToText(*label);
}
std::string stockTopCode(CMMatrixCellView& cell) { return labelTop10StockCode(cell)->text(); }
}  // namespace CMMatrixCellView_YRKTop10BrokerageCell

}  // namespace yrk
