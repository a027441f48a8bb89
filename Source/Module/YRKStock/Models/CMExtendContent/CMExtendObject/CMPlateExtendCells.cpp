#include "CMPlateExtendCells.h"

#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIControl+BlockActionInvoke.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKQuoteListRoutes.h"

namespace yrk {

namespace CMPlateExtendCells_detail {

constexpr char kThemeChange[] = "ThemeChangeNotification";

double screenWidth() { return ui::Screen::main().bounds().width(); }

ui::ViewPtr line(const gfx::Rect& frame, int64_t tag) {
  auto v = std::make_shared<ui::View>(frame);
  v->setTag(tag);
  v->setBackgroundColor(matrixThemeColor(417));
  return v;
}

// The header's two small pictures, drawn in the caption colour.
class HeaderIcon : public ui::View {
 public:
  enum class Shape { Dot, Chevron };
  HeaderIcon(const gfx::Rect& frame, Shape shape) : ui::View(frame), shape_(shape) {
    setBackgroundColor(gfx::Color::clear());
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    if (shape_ == Shape::Dot) {
      ctx.setFillColor(matrixThemeColor(366));
      ctx.fillEllipseInRect({{b.width() * 0.2, b.height() * 0.2}, {b.width() * 0.6, b.height() * 0.6}});
      return;
    }
    ctx.setStrokeColor(matrixThemeColor(366));
    ctx.setLineWidth(1.5);
    ctx.moveTo(1, 1);
    ctx.lineTo(b.width() - 1.5, b.height() / 2);
    ctx.lineTo(1, b.height() - 1);
    ctx.strokePath();
  }

 private:
  Shape shape_;
};

void observeTheme(const std::shared_ptr<fnd::Object>& cell, std::function<void()> recolour) {
  std::weak_ptr<fnd::Object> weak = cell;
  fnd::NotificationCenter::defaultCenter().addObserver(cell, kThemeChange, nullptr,
                                                       [weak, recolour](const fnd::Notification&) {
                                                         if (weak.lock()) recolour();
                                                       });
}

}  // namespace CMPlateExtendCells_detail
using namespace CMPlateExtendCells_detail;

// ---- CMPlateViewCell

std::shared_ptr<CMPlateViewCell> CMPlateViewCell::make(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<CMPlateViewCell>(reuseIdentifier);
  CMPlateViewCell* raw = cell.get();
  observeTheme(cell, [raw] { raw->recolour(); });
  return cell;
}

CMPlateViewCell::CMPlateViewCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double w = screenWidth();
  setFrame({{0, 0}, {w, 49}});
  setBackgroundColor(matrixThemeColor(20));
  contentView()->addSubview(line({{0, 48.5}, {w, 0.5}}, kSeparatorTag));
  recolour();
}

void CMPlateViewCell::recolour() {
  setBackgroundColor(matrixThemeColor(20));
  auto selected = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {screenWidth(), 49}});
  selected->setBackgroundColor(matrixThemeColor(353));
  setSelectedBackgroundView(selected);
  if (auto sep = contentView()->viewWithTag(kSeparatorTag)) sep->setBackgroundColor(matrixThemeColor(417));
}

// ---- CMPlateHeaderCell

std::shared_ptr<CMPlateHeaderCell> CMPlateHeaderCell::make(const std::string& reuseIdentifier, int64_t type,
                                                           const ui::ViewPtr& titles, const ui::IndexPath& indexPath) {
  auto cell = std::make_shared<CMPlateHeaderCell>(reuseIdentifier, type);
  cell->build(titles, indexPath);
  CMPlateHeaderCell* raw = cell.get();
  observeTheme(cell, [raw] { raw->recolour(); });
  return cell;
}

CMPlateHeaderCell::CMPlateHeaderCell(const std::string& reuseIdentifier, int64_t type)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), type_(type) {}

void CMPlateHeaderCell::build(const ui::ViewPtr& titles, const ui::IndexPath& indexPath) {
  const double w = screenWidth();
  // As high as the caption row of either kind: the column titles at y 30 take presses only
  // inside the container (a 30-point container left the member list's sort out of reach).
  const double height = 60;
  setFrame({{0, 0}, {w, height}});
  setBackgroundColor(matrixThemeColor(20));
  auto clearSelected = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {w, height}});
  clearSelected->setBackgroundColor(gfx::Color::clear());
  setSelectedBackgroundView(clearSelected);

  auto container = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {w, height}});
  container->setTag(kContainerTag);
  container->setBackgroundColor(gfx::Color::clear());
  container->addSubview(std::make_shared<HeaderIcon>(gfx::Rect{{5, 10}, {10, 10}}, HeaderIcon::Shape::Dot));

  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{{18, 0}, {120, 30}});
  titleLabel_->setFont(gfx::Font::systemFont(14));
  titleLabel_->setTextColor(matrixThemeColor(366));
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  titleLabel_->setText(type_ == 0 ? "板块成分股" : indexPath.row == 0 ? "板块资金" : "个股资金");
  container->addSubview(titleLabel_);

  auto more = std::make_shared<ui::Label>(gfx::Rect{{w - 120, 0}, {100, 30}});
  more->setText("更多");
  more->setTextAlignment(gfx::TextAlignment::Right);
  more->setFont(gfx::Font::systemFont(14));
  more->setTextColor(matrixThemeColor(366));
  more->setBackgroundColor(gfx::Color::clear());
  container->addSubview(more);
  container->addSubview(std::make_shared<HeaderIcon>(gfx::Rect{{w - 17, 9}, {7, 12}}, HeaderIcon::Shape::Chevron));

  moreBtn_ = std::make_shared<ui::Button>(gfx::Rect{{w - 50, 0}, {50, 30}});
  moreBtn_->setBackgroundColor(gfx::Color::clear());
  moreBtn_->setTag(indexPath.section);
  CMPlateHeaderCell* raw = this;
  UIButton_Util::bindTouchUpInsideEventCallback(*moreBtn_, [raw](ui::Control&) { raw->moreBtnClick(); });
  container->addSubview(moreBtn_);

  container->addSubview(line({{0, 0}, {w, 0.5}}, kTopLineTag));
  auto strip = std::make_shared<ui::View>(gfx::Rect{{0, 30}, {w, 30}});
  strip->setTag(kTitleStripTag);
  strip->setBackgroundColor(matrixThemeColor(365));
  container->addSubview(strip);
  container->addSubview(line({{0, 30}, {w, 0.5}}, kMiddleLineTag));
  contentView()->addSubview(container);
  showColumnTitlesForSection(titles, indexPath.section);
}

void CMPlateHeaderCell::showColumnTitlesForSection(const ui::ViewPtr& titles, int64_t section) {
  auto strip = viewWithTag(kTitleStripTag);
  if (!strip) return;
  const ui::ViewPtr shown = section == 2 || section == 3 ? titles : nullptr;
  for (const auto& v : std::vector<ui::ViewPtr>(strip->subviews()))
    if (v != shown) v->removeFromSuperview();
  if (!shown || shown->superview() == strip) return;
  shown->removeFromSuperview();
  shown->setFrame(strip->bounds());
  strip->addSubview(shown);
}

void CMPlateHeaderCell::recolour() {
  for (int64_t tag : {kTopLineTag, kMiddleLineTag})
    if (auto v = viewWithTag(tag)) v->setBackgroundColor(matrixThemeColor(417));
}

void CMPlateHeaderCell::moreBtnClick() {
  auto& router = YRKQuoteListRoutes::shared();
  switch (moreBtn_->tag()) {
    case 2:
      YRKCommonRequestModule::sharedInstance().addOperationItem(1239);
      router.redirectToQuoteListByType(14);
      break;
    case 3:
      YRKCommonRequestModule::sharedInstance().addOperationItem(1145);
      router.redirectToQuoteListByType(13);
      break;
    case 4: {
      if (!model_) return;
      auto plate = std::make_shared<YRKStockListItem>();
      plate->setCode(model_->code());
      plate->setName(model_->name());
      plate->setLastclose(model_->lastclose());
      plate->setNewprice(model_->newprice());
      plate->setType(model_->type());
      router.goToPlateCapitalWithPlateItem(plate);
      break;
    }
    default:
      break;
  }
}

}  // namespace yrk
