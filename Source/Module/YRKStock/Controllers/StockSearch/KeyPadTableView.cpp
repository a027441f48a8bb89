#include "KeyPadTableView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "CustomSegmentControl.h"
#include "Foundation/NotificationCenter.h"
#include "StockSearchArtwork.h"
#include "StockSearchRoutes.h"
#include "SubTypeHistoryAlertDataItem.h"
#include "UIImage+Util.h"
#include "UIKit/Screen.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKStockCachManager.h"

namespace yrk {

namespace KeyPadTableView_detail {

KeyPadTableView::PriceAlertOpener& priceAlertOpener() {
  static KeyPadTableView::PriceAlertOpener opener;
  return opener;
}

// Whether the status bar lies along a long side: it turns with the key window's interface, not
// with the device (a page that keeps to portrait keeps its rows however the phone is held).
bool isLandscape() {
  auto window = ui::WindowRegistry::shared().keyWindow();
  const auto o = window ? ui::interfaceOrientation(*window) : ui::InterfaceOrientation::Portrait;
  return o == ui::InterfaceOrientation::LandscapeLeft || o == ui::InterfaceOrientation::LandscapeRight;
}

std::string upperPrefix(const std::string& code) {
  std::string p = code.substr(0, 2);
  for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return p;
}

}  // namespace KeyPadTableView_detail


std::shared_ptr<KeyPadTableView> KeyPadTableView::initWithFrame(const gfx::Rect& frame, ui::TableViewStyle style,
                                                                int32_t type,
                                                                std::shared_ptr<YRKStockCachManager> cache) {
  auto table = std::make_shared<KeyPadTableView>(frame, style, type);
  table->cache_ = std::move(cache);
  table->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(table));
  table->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(table));
  table->securityQueryData_ = table->stockCache().historyStockItemArray();
  return table;
}

KeyPadTableView::KeyPadTableView(const gfx::Rect& frame, ui::TableViewStyle style, int32_t type)
    : ui::TableView(frame, style), type_(type) {
  setSeparatorColor(StockSearchArtwork::color(17));
  setSeparatorInset({});
}

void KeyPadTableView::setPriceAlertOpener(PriceAlertOpener opener) { KeyPadTableView_detail::priceAlertOpener() = std::move(opener); }

YRKStockCachManager& KeyPadTableView::stockCache() const {
  return cache_ ? *cache_ : YRKStockCachManager::sharedInstance();
}

std::string KeyPadTableView::getStockTypeStr(const std::string& code, int32_t stockType) {
  const std::string prefix = code.size() > 2 ? KeyPadTableView_detail::upperPrefix(code) : std::string();
  switch (stockType) {
    case 0:
    case 1:
      if (prefix == "SH") return "沪A";
      if (prefix == "SZ") return "深A";
      if (prefix == "HK") return "港股";
      if (prefix == "ZH") return "深H";
      if (prefix == "HH") return "港股通";
      if (prefix == "NS" || prefix == "NY") return "美股";
      return "";
    case 2: return "基金";
    case 3: return "债券";
    case 5: return "选择权";
    case 6: return "外汇";
    case 7: return "期货";
    case 8: return "期指";
    case 9: return "认购证";
    case 10: return "ETF";
    case 11: return "LOF";
    case 12: return "转债";
    case 13: return "信托";
    case 14: return "权证";
    case 15: return "回购";
    case 16:
      if (prefix == "SH") return "沪B";
      if (prefix == "SZ") return "深B";
      return "";
    case 17: return "商品";
    default: return "";
  }
}

int64_t KeyPadTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(securityQueryData_.size());
}

ui::TableViewCellPtr KeyPadTableView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const std::string identifier = KeyPadTableView_detail::isLandscape() ? "CellH" : "CellV";
  auto cell = std::dynamic_pointer_cast<customerLabelCell>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = std::make_shared<customerLabelCell>(identifier);
    cell->setBackgroundColor(StockSearchArtwork::color(20));
    auto selected = std::make_shared<ui::View>();
    selected->setBackgroundColor(StockSearchArtwork::color(17));
    cell->setSelectedBackgroundView(selected);
    cell->attach(std::static_pointer_cast<customerLabelCellBtnOperation>(sharedAs<KeyPadTableView>()));
  }
  const int64_t row = ip.row;
  if (row >= 0 && row < static_cast<int64_t>(securityQueryData_.size()) && securityQueryData_[row]) {
    fillRow(*cell, securityQueryData_[row], row);
  } else {
    cell->setLeftLabelText("");
    cell->setRightLabelText("");
    cell->setHiddenRightBtn(true);
    cell->setRightMemoText("");
  }
  return cell;
}

void KeyPadTableView::fillRow(customerLabelCell& cell, const Item& item, int64_t row) {
  const gfx::Font font = gfx::Font::boldSystemFont(17);
  const double h = font.xHeight() + font.capHeight();
  const double W = ui::Screen::main().bounds().width();
  const gfx::Color ink = StockSearchArtwork::color(12);
  cell.setTypeLabelFont(font);
  cell.setLeftLabelFont(font);
  cell.setRightLabelFont(font);
  cell.setTypeLabelColor(ink);
  cell.setLeftTextColor(ink);
  cell.setRightTextColor(ink);
  cell.setTypeLabelAlignment(gfx::TextAlignment::Center);
  cell.setLeftTextAlignment(gfx::TextAlignment::Left);

  const std::string& code = item->code();
  cell.setLeftLabelText(code.size() > 2 ? code.substr(2) : code);
  cell.setRightLabelText(item->name());
  cell.setRightTextAlignment(gfx::TextAlignment::Left);
  cell.mRigthLabel()->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  const std::string badge = getStockTypeStr(code, item->type());
  cell.setTypeLabelText(badge);
  cell.setTypeLabelBGCor(badge.empty() ? gfx::Color::clear() : StockSearchArtwork::color(502));

  cell.setTypeLabelFrame({10, 16, 70, h + 6});
  cell.setLeftLabelFrame({90, 17.5, 0.2 * W + 3, h});
  cell.setRightLabelFrame({100 + 0.2 * W, 17.5, 90, h});
  const double m = std::floor((40 - h) / 2);
  cell.setRightMemoFrame({0.65 * W + 30, m + 2, 0.15 * W, 55 - 2 * m});
  cell.setRightMemoTextColor(StockSearchArtwork::color(14));
  cell.setRightMemoTextAlignment(gfx::TextAlignment::Right);
  cell.setRightMemoFont(gfx::Font::systemFont(13));

  if (type_ == kTypeStockSearch) {
    cell.setRightBtnTag(row);
    setRowButton(cell, stockCache().assertIsSelfStockWith(code));
  } else {
    cell.setHiddenRightBtn(true);
    cell.setRightMemoText("");
  }
}

void KeyPadTableView::setRowButton(customerLabelCell& cell, bool isSelfStock) {
  const double W = ui::Screen::main().bounds().width();
  cell.setRightBtnFrame({W - 40, 7, 40, 40});
  cell.setHiddenRightBtn(false);
  const gfx::Image picture = StockSearchArtwork::image(isSelfStock ? "BtnDeleteStock" : "BtnAddStock");
  cell.setRightBtnImg(UIImage_Util::fillImageWithColor(picture, StockSearchArtwork::color(isSelfStock ? 13 : 9)));
  cell.addOrDelFlag = isSelfStock ? -1 : 0;
  cell.setRightMemoText(isSelfStock ? "已加入" : "");
}

ui::ViewPtr KeyPadTableView::viewForHeaderInSection(ui::TableView&, int64_t) {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double width =
      KeyPadTableView_detail::isLandscape() ? std::max(screen.width, screen.height) : std::min(screen.width, screen.height);
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, width, kHeaderHeight});
  header->setBackgroundColor(StockSearchArtwork::color(18));
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, width, kHeaderHeight});
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(gfx::Font::boldSystemFont(13));
  label->setTextColor(StockSearchArtwork::color(9));
  header->addSubview(label);

  if (type_ == kTypePriceAlert) {
    if (!segmentView_) {
      segmentView_ = CustomSegmentControl::initWithFrame(
          {0, 0, bounds().width(), kHeaderHeight}, {"我的自选", "最新浏览"}, StockSearchArtwork::color(20), {},
          {StockSearchArtwork::color(13), StockSearchArtwork::color(9)}, 13, StockSearchArtwork::image("news_blue_line"),
          {}, std::nullopt);
      auto delegate = delegate_.lock();
      if (delegate && delegate->answersSegmentChange()) {
        std::weak_ptr<KeyPadTableViewDelegate> weak = delegate;
        segmentView_->addTargetAction([weak](CustomSegmentControl& sender) {
          if (auto d = weak.lock()) d->KeyPadTableViewDelegateDidSegmentChange(sender);
        });
      }
      segmentView_->setSelectedSegmentIndex(1);
    }
    if (state_ == 0) {
      if (segmentView_->selectedSegmentIndex() != segmentIndex_) segmentView_->setSelectedSegmentIndex(segmentIndex_);
      return segmentView_;
    }
    if (state_ == 1) label->setText("查询结果");
    return header;
  }

  if (state_ == 0) {
    label->setText("最新浏览");
    adview_ = AdvertisementView::viewWithFrame({50, 0, screen.width - 80, kHeaderHeight},
                                              AdvertisementConfig::initWithPcode(kAdvertisementSlot));
    if (adview_) {
      adview_->setDelegate(std::static_pointer_cast<AdvertisementViewDelegate>(sharedAs<KeyPadTableView>()));
      adview_->setTextAlignment(gfx::TextAlignment::Right);
      header->addSubview(adview_);
    }
  } else if (state_ == 1) {
    label->setText("查询结果");
    if (adview_) header->addSubview(adview_);
  }
  return header;
}

void KeyPadTableView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  if (ip.row < 0 || ip.row >= static_cast<int64_t>(securityQueryData_.size())) return;
  const Item item = securityQueryData_[ip.row];
  if (!item) return;
  if (callBack_) {
    callBack_(item->code(), item->name());
    return;
  }
  auto delegate = delegate_.lock();
  if (type_ == kTypeStockSearch) {
    if (delegate) delegate->keyPadTableViewDismissSearchPage();
    const std::string& code = item->code();
    if (code.size() > 2 && code.compare(0, 2, "BI") == 0) {
      StockSearchRoutes::openPlate(code, item->name());
      return;
    }
    StockSearchRoutes::openStock(item);
    stockCache().addHistoryStock(item);
    return;
  }
  auto record = std::make_shared<SubTypeCurrentAlertDataItem>();
  record->setStockCode(item->code());
  record->setStockName(item->name());
  if (delegate) delegate->keyPadTableViewDismissSearchPage();
  if (KeyPadTableView_detail::priceAlertOpener()) KeyPadTableView_detail::priceAlertOpener()(record);
}

void KeyPadTableView::scrollViewWillBeginDecelerating(ui::ScrollView& scrollView) {
  if (auto d = scrollDelegate_.lock()) d->scrollViewWillBeginDecelerating(scrollView);
}

void KeyPadTableView::cellRightBtnClick(ui::Button& button, int64_t flag) {
  const int64_t row = button.tag();
  if (row < 0 || row >= static_cast<int64_t>(securityQueryData_.size()) || !securityQueryData_[row]) return;
  if (flag != 0 && flag != -1) return;
  const Item item = securityQueryData_[row];
  const std::string code = item->code();
  YRKStockCachManager& cache = stockCache();
  std::weak_ptr<KeyPadTableView> weak = sharedAs<KeyPadTableView>();
  // The row shows what the cache holds, now and again once the upload has answered.
  auto redo = [weak, code, row](int32_t, const fnd::Value&) {
    auto table = weak.lock();
    if (!table || row >= static_cast<int64_t>(table->securityQueryData_.size()) ||
        !table->securityQueryData_[row] || table->securityQueryData_[row]->code() != code)
      return;
    if (auto cell = std::dynamic_pointer_cast<customerLabelCell>(table->ui::TableView::cellForRowAtIndexPath(ui::IndexPath{0, row})))
      table->setRowButton(*cell, table->stockCache().assertIsSelfStockWith(code));
  };
  const bool wasSelf = cache.assertIsSelfStockWith(code);
  if (flag == -1) {
    if (!wasSelf) return redo(0, {});
    cache.deleteStock(code, redo);
  } else {
    if (wasSelf) return redo(0, {});
    cache.addSelfStock(item, redo);
  }
  const bool isSelf = cache.assertIsSelfStockWith(code);
  if (isSelf == wasSelf) return;  // the cache did not take the change
  redo(0, {});
  fnd::NotificationCenter::defaultCenter().post(isSelf ? kSelfStockAddNotification : kSelfStockDeteleNotification);
}

void KeyPadTableView::AdvertisementViewDidClick(AdvertisementView&) {
  if (auto d = delegate_.lock()) d->keyPadTableViewDismissSearchPage();
}

}  // namespace yrk
