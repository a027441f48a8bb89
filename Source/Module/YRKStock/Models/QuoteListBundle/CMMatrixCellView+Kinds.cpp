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

// Where a title label stands: centred at a fraction of the cell's width, at an eighth of its
// height (top title) or with its top at half the height (sub-titles).
struct TitlePlace {
  double cxFraction;
  bool top;
};

TitlePlace titlePlace(int64_t tag) {
  using namespace CMMatrixCellView_Kinds;
  if (tag == kTagSubTitle1) return {0.25, false};
  if (tag == kTagSubTitle2) return {0.75, false};
  return {0.5, true};
}

void placeTitle(CMMatrixCellView& cell, ui::Label& label, int64_t tag) {
  const TitlePlace at = titlePlace(tag);
  const gfx::Rect b = cell.bounds();
  place(label, b.width() * at.cxFraction, at.top ? b.height() * 0.125 : -1, b.height() / 2);
}

// A title label of a complex or plate cell, made at its place on first use.
std::shared_ptr<ui::Label> titleLabel(CMMatrixCellView& cell, int64_t tag, double fontSize,
                                      const std::function<gfx::Color()>& color) {
  return tagged<ui::Label>(cell, tag, [&] {
    auto label = clearLabel(fontSize, color());
    placeTitle(cell, *label, tag);
    return label;
  });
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

std::shared_ptr<ui::Label> complexTitle(CMMatrixCellView& cell, int64_t tag) {
  return titleLabel(cell, tag, 14, [] { return matrixThemeColor(206); });
}
void setComplexTitle(CMMatrixCellView& cell, int64_t tag, const std::string& text) {
  auto label = complexTitle(cell, tag);
  label->setText(text);
  placeTitle(cell, *label, tag);
}

std::shared_ptr<ui::Label> plateTitle(CMMatrixCellView& cell, int64_t tag) {
  return titleLabel(cell, tag, matrixSizeForDevice(16, 15, 14), [] { return gfx::Color::white(); });
}
void setPlateTitle(CMMatrixCellView& cell, int64_t tag, const std::string& text) {
  auto label = plateTitle(cell, tag);
  label->setText(text);
  placeTitle(cell, *label, tag);
}

}  // namespace CMMatrixCellView_Kinds_detail

namespace CMMatrixCellView_ComplexCell {
using namespace CMMatrixCellView_Kinds;
using namespace CMMatrixCellView_Kinds_detail;

std::shared_ptr<ui::Label> topTitleLabel(CMMatrixCellView& cell) { return complexTitle(cell, kTagTopTitle); }
std::string topTitle(CMMatrixCellView& cell) { return topTitleLabel(cell)->text(); }
void setTopTitle(CMMatrixCellView& cell, const std::string& text) { setComplexTitle(cell, kTagTopTitle, text); }
std::shared_ptr<ui::Label> supt1Label(CMMatrixCellView& cell) { return complexTitle(cell, kTagSubTitle1); }
std::string subTitle1(CMMatrixCellView& cell) { return supt1Label(cell)->text(); }
void setSubTitle1(CMMatrixCellView& cell, const std::string& text) { setComplexTitle(cell, kTagSubTitle1, text); }
std::shared_ptr<ui::Label> supt2Label(CMMatrixCellView& cell) { return complexTitle(cell, kTagSubTitle2); }
std::string subTitle2(CMMatrixCellView& cell) { return supt2Label(cell)->text(); }
void setSubTitle2(CMMatrixCellView& cell, const std::string& text) { setComplexTitle(cell, kTagSubTitle2, text); }
std::shared_ptr<ui::Label> label1(CMMatrixCellView& cell) { return halfLabel(cell, kTagLeftHalf, false); }
std::shared_ptr<ui::Label> label2(CMMatrixCellView& cell) { return halfLabel(cell, kTagRightHalf, true); }
}  // namespace CMMatrixCellView_ComplexCell

namespace CMMatrixCellView_PlateCell {
using namespace CMMatrixCellView_Kinds;
using namespace CMMatrixCellView_Kinds_detail;

std::shared_ptr<ui::Label> plateTopTitleLabel(CMMatrixCellView& cell) { return plateTitle(cell, kTagTopTitle); }
std::string plateTopTitle(CMMatrixCellView& cell) { return plateTopTitleLabel(cell)->text(); }
void setPlateTopTitle(CMMatrixCellView& cell, const std::string& text) { setPlateTitle(cell, kTagTopTitle, text); }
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
std::shared_ptr<ui::Label> plateSupt1Label(CMMatrixCellView& cell) { return plateTitle(cell, kTagSubTitle1); }
std::string plateSubTitle1(CMMatrixCellView& cell) { return plateSupt1Label(cell)->text(); }
void setPlateSubTitle1(CMMatrixCellView& cell, const std::string& text) {
  setPlateTitle(cell, kTagSubTitle1, text);
}
std::shared_ptr<ui::Label> plateSupt2Label(CMMatrixCellView& cell) { return plateTitle(cell, kTagSubTitle2); }
std::string plateSubTitle2(CMMatrixCellView& cell) { return plateSupt2Label(cell)->text(); }
void setPlateSubTitle2(CMMatrixCellView& cell, const std::string& text) {
  setPlateTitle(cell, kTagSubTitle2, text);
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
