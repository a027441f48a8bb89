#include "YRKMessageCenterViewController.h"

#include "Graphics/TextLayout.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "PushCenterArtwork.h"
#include "PushCenterServices.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKMessageCenterViewController_detail {

const gfx::Color kOrange = gfx::Color::fromRGB(192, 116, 2);
constexpr const char* kAlertCell = "pricealertmessagecell";
constexpr const char* kPublicCell = "publicmessagecell";

std::shared_ptr<ui::Label> boldLabel() {
  return ui::makeLabel({}, gfx::Font::boldSystemFont(14), gfx::Color::white(), {}, gfx::TextAlignment::Left);
}

}  // namespace YRKMessageCenterViewController_detail

namespace YMC = YRKMessageCenterViewController_detail;

// ---------------------------------------------------------------- cell

CMMessageCenterCell::CMMessageCenterCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(gfx::Rect{});
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  titleLabel_ = YMC::boldLabel();
  subTitleLabel_ = YMC::boldLabel();
  subTitleLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  subTitleLabel_->setNumberOfLines(0);
  titleLabel_->setNumberOfLines(0);
  contentView()->addSubview(titleLabel_);
  contentView()->addSubview(subTitleLabel_);
  chevron_ = ui::makeLabel({}, gfx::Font::systemFont(22), gfx::Color::fromRGB(187, 187, 192), "›", gfx::TextAlignment::Left);
  chevron_->setUserInteractionEnabled(false);
  addSubview(chevron_);
}

void CMMessageCenterCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // Rows differ in height: the chevron keeps to the right edge, centred on the row.
  const gfx::Rect b = bounds();
  chevron_->setFrame({b.width() - 24, 0, 14, b.height()});
  bringSubviewToFront(chevron_.get());
}

void CMMessageCenterCell::setTitleWithFrame(const gfx::Rect& frame, const std::string& text) {
  titleLabel_->setFrame(frame);
  titleLabel_->setText(text);
}

void CMMessageCenterCell::setSubTitleWithFrame(const gfx::Rect& frame, const std::string& text) {
  subTitleLabel_->setFrame(frame);
  subTitleLabel_->setText(text);
}

// ---------------------------------------------------------------- browser page

YRKPublicMessageViewController::YRKPublicMessageViewController(std::string url)
    : YRKCommonWebViewController(url), url_(std::move(url)) {}

void YRKPublicMessageViewController::initExtendedData() {
  YRKCommonWebViewController::initExtendedData();
  setHasBackBtn(true);
  setUseWebPageTitle(false);
  setTitle("信息浏览");
}

// ---------------------------------------------------------------- page

YRKMessageCenterViewController::~YRKMessageCenterViewController() {
  if (messageDataCenter_) messageDataCenter_->setDelegate(nullptr);
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
}

void YRKMessageCenterViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("消息中心");
  messageDataCenter_ = CMMessageDataCenter::create();
  messageDataCenter_->setDelegate(sharedAs<YRKMessageCenterViewController>());
  publicDataArray_.clear();
  alertDataArray_.clear();
  currentType_ = 1;
  segmentIndex_ = 0;
}

void YRKMessageCenterViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const double w = view()->bounds().width();
  const double s = ui::Screen::main().bounds().height();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, kTabsHeight, w, s - 99}, ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(gfx::Color::fromRGB(17, 20, 26));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setSeparatorInset({});
  auto self = sharedAs<YRKMessageCenterViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  view()->addSubview(tableView_);
  view()->setBackgroundColor(gfx::Color::fromRGB(17, 20, 26));
  _addSectionView();
  _addAlertBGView();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

void YRKMessageCenterViewController::_addSectionView() {
  const double screenWidth = ui::Screen::main().bounds().width();
  // The bar's background is the strip "functionSegmentBG" draws: one dark colour.
  segmentCtrl_ = CustomSegmentControl::initWithFrame(
      {0, 0, screenWidth, kTabsHeight}, {"公共消息", "预警消息"}, gfx::Color::fromRGB(28, 31, 38), {},
      {gfx::Color::white(), YMC::kOrange}, 16, PushCenterArtwork::image("selfselected.png"),
      PushCenterArtwork::image("btnbreakline.png"), YMC::kOrange);
  std::weak_ptr<YRKMessageCenterViewController> weak = sharedAs<YRKMessageCenterViewController>();
  segmentCtrl_->addTargetAction([weak](CustomSegmentControl& control) {
    if (auto page = weak.lock()) page->_segmentControlAction(control.selectedSegmentIndex());
  });
  view()->addSubview(segmentCtrl_);
}

void YRKMessageCenterViewController::_addAlertBGView() {
  const double w = view()->bounds().width();
  const double s = ui::Screen::main().bounds().height();
  alertView_ = std::make_shared<ui::View>(gfx::Rect{0, kTabsHeight, w, s - 99});
  alertView_->setBackgroundColor(gfx::Color::clear());
  alertView_->setHidden(true);
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 75, 86});
  picture->setImage(PushCenterArtwork::image("notbg.png"));
  picture->setCenter({w / 2, (s - 99) / 2 - 50});
  alertView_->addSubview(picture);
  alertLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, 180, 40});
  alertLabel_->setCenter({w / 2, picture->frame().maxY() + 30});
  alertLabel_->setTextAlignment(gfx::TextAlignment::Center);
  alertLabel_->setFont(gfx::Font::boldSystemFont(20));
  alertLabel_->setTextColor(gfx::Color::fromRGB(110, 110, 110));
  alertLabel_->setBackgroundColor(gfx::Color::clear());
  alertView_->addSubview(alertLabel_);
  view()->addSubview(alertView_);
}

void YRKMessageCenterViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  if (!segmentCtrl_) return;
  segmentCtrl_->setSelectedSegmentIndex(segmentIndex_, true);
  _segmentControlAction(segmentIndex_);
}

void YRKMessageCenterViewController::_segmentControlAction(int64_t index) {
  if (index == 0) {
    currentType_ = 0;
    tableView_->reloadData();
    messageDataCenter_->requestPublicMessageList();
  } else {
    currentType_ = 1;
    tableView_->reloadData();
    messageDataCenter_->requestAlertMessageList();
  }
}

void YRKMessageCenterViewController::showList(bool hasRows, const char* emptyText) {
  tableView_->setHidden(!hasRows);
  alertView_->setHidden(hasRows);
  if (!hasRows) alertLabel_->setText(emptyText);
  tableView_->reloadData();
}

void YRKMessageCenterViewController::didReceiveData(const fnd::Value& cache) {
  ++answersTaken_;
  if (cache.hasKey("313")) return;
  // A late reply for the other tab keeps its list but leaves the shown tab's table and empty
  // view alone: shown, it would hide this tab's rows or show them under the other tab's text.
  if (auto alerts = cache["302"].objectAs<MRDCommonInterface3001Subtype302>()) {
    if (alerts->allCount() >= 1) {
      alertDataArray_ = alerts->recordItems();
      if (currentType_ == 1) showList(true, "");
    } else {
      alertDataArray_.clear();
      if (currentType_ == 1) showList(false, "您暂无预警消息");
    }
  }
  if (auto publics = cache["312"].objectAs<MRDCommonInterface3001Subtype312>()) {
    if (publics->allCount() >= 1) {
      publicDataArray_ = publics->recordItems();
      if (currentType_ == 0) showList(true, "");
    } else {
      publicDataArray_.clear();
      if (currentType_ == 0) showList(false, "您暂无公共消息");
    }
  }
}

double YRKMessageCenterViewController::_getTitleLabelHeightWithString(const std::string& text) {
  return gfx::measureText(text, gfx::Font::systemFont(14), {view()->bounds().width() - 30, 0}).height;
}

int64_t YRKMessageCenterViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return currentType_ == 1 ? int64_t(alertDataArray_.size()) : int64_t(publicDataArray_.size());
}

std::optional<double> YRKMessageCenterViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (currentType_ == 1) {
    if (ip.row < 0 || size_t(ip.row) >= alertDataArray_.size()) return 0;
    const auto& a = *alertDataArray_[size_t(ip.row)];
    return _getTitleLabelHeightWithString(a.stockCode()) + 13 + _getTitleLabelHeightWithString(a.tipInfo());
  }
  if (ip.row < 0 || size_t(ip.row) >= publicDataArray_.size()) return 0;
  return _getTitleLabelHeightWithString(publicDataArray_[size_t(ip.row)]->pulicInf()) + 13;
}

ui::TableViewCellPtr YRKMessageCenterViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const bool alerts = currentType_ == 1;
  const char* identifier = alerts ? YMC::kAlertCell : YMC::kPublicCell;
  auto cell = std::dynamic_pointer_cast<CMMessageCenterCell>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) cell = std::make_shared<CMMessageCenterCell>(ui::TableViewCellStyle::Default, identifier);
  const double w = table.bounds().width();
  if (alerts) {
    if (ip.row < 0 || size_t(ip.row) >= alertDataArray_.size()) return cell;
    const auto& a = *alertDataArray_[size_t(ip.row)];
    const double titleHeight = _getTitleLabelHeightWithString(a.stockCode());
    cell->setTitleWithFrame({10, 5, w - 30, titleHeight}, a.stockName() + "(" + a.stockCode() + ")");
    cell->setSubTitleWithFrame({10, titleHeight + 5, w - 35, _getTitleLabelHeightWithString(a.tipInfo())}, a.tipInfo());
    cell->subTitleLabel()->setHidden(false);
  } else {
    if (ip.row < 0 || size_t(ip.row) >= publicDataArray_.size()) return cell;
    const auto& p = *publicDataArray_[size_t(ip.row)];
    cell->setTitleWithFrame({10, 0, w - 30, _getTitleLabelHeightWithString(p.pulicInf())}, p.pulicInf());
    cell->subTitleLabel()->setHidden(true);
  }
  return cell;
}

void YRKMessageCenterViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  if (currentType_ == 1) {
    if (ip.row < 0 || size_t(ip.row) >= alertDataArray_.size()) return;
    const auto& alert = *alertDataArray_[size_t(ip.row)];
    PushCenterServices::shared().openMinuteChart(4, alert.stockCode(), alert.stockName());
    return;
  }
  if (ip.row < 0 || size_t(ip.row) >= publicDataArray_.size()) return;
  const std::string url = publicDataArray_[size_t(ip.row)]->parame();
  // Only a web address the platform can open; the page is the application's own browser page.
  if (!PushCenterServices::isWebAddress(url) || !ui::Application::sharedApplication().canOpenURL(url)) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(CMViewController::create<YRKPublicMessageViewController>(url), true);
}

}  // namespace yrk
