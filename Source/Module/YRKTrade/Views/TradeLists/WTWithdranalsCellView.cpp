/*
 * Fills a cancellation row with one order and passes a tap on its button to the page.
 * loadContentView builds the views with fixed frames and has to run before setData, which writes
 * to them unchecked. setData turns the record of the current channel into six texts and a buy
 * flag, then applies them in one place for all channels. The record it keeps is the one iconAction
 * later hands to the delegate.
 */
#include "WTWithdranalsCellView.h"

#include <cmath>

#include "CMMatrixCellView.h"
#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"
#include "WTEntrustCellView.h"
#include "WTUIUtil.h"

namespace yrk {

namespace wt_withdranals_cell_view {

constexpr gfx::Color kSell = gfx::Color::fromRGB(0, 0, 255);

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

gfx::Image stretched(const char* name) {
  gfx::Image image = TradeArtwork::image(name);
  // An image that could not be had is returned as it is, before its size is used.
  if (!image) return image;
  const gfx::Size s = image.size();
  // The caps are half the size rounded up, so the picture stretches at its middle and keeps its
  // corners: a width of 15 gives a left cap of 8.
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

}  // namespace wt_withdranals_cell_view

namespace wwcv = wt_withdranals_cell_view;

void WTWithdranalsCellView::loadContentView() {
  const double c = kCreationHeight / 2;
  // Worked out once, when the row is built: a screen 375 wide gives 86.25, and a later change of
  // width does not move the columns.
  const double b = (ui::Screen::main().bounds().width() - 30) / 4;
  auto& content = *contentView();
  _buySellImg = std::make_shared<ui::ImageView>(gfx::Rect{5, (2 * c - 15) / 2, 15, 15});
  _buySellImg->setBackgroundColor(gfx::Color::clear());
  content.addSubview(_buySellImg);
  auto make = [&](const gfx::Rect& frame, gfx::TextAlignment alignment) {
    auto l = ui::makeLabel(frame, gfx::Font::systemFont(13), gfx::Color::black(), {}, alignment);
    l->setAdjustsFontSizeToFitWidth(true);
    content.addSubview(l);
    return l;
  };
  _WithdranalsNameLabel = make({20, 4, b, c}, gfx::TextAlignment::Left);
  _WithdranalsTimeLabel = make({20, c, b, c}, gfx::TextAlignment::Left);
  _WithdranalsPriceLabel = make({b + 20, 4, b, c}, gfx::TextAlignment::Right);
  _WithdranalsStatusLabel = make({b + 20, c, b, c}, gfx::TextAlignment::Right);
  _WithdranalsAmountLabel = make({2 * b + 20, 4, b, c}, gfx::TextAlignment::Right);
  _DealAmountLabel = make({2 * b + 20, c, b, c}, gfx::TextAlignment::Right);
  // At b = 86.25 the button starts at 298.75 and is 71.25 wide, ending at 370, 5 points short of a
  // 375 wide screen.
  _WithdranalsOprationButton = WTUIUtil::createBackGroundImageButton({3 * b + 40, 10, b - 15, 2 * c - 15}, "撤单",
                                                                     "QVPurchase_normal@2x.png",
                                                                     "QVPurchase_highlight@2x.png");
  // The pictures are the trade module's own artwork.
  _WithdranalsOprationButton->setBackgroundImage(wwcv::stretched("QVPurchase_normal@2x.png"));
  _WithdranalsOprationButton->setBackgroundImage(wwcv::stretched("QVPurchase_highlight@2x.png"),
                                                 ui::ControlState::Highlighted);
  _WithdranalsOprationButton->setTitleColor(gfx::Color::white());
  _WithdranalsOprationButton->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  _WithdranalsOprationButton->titleLabel()->setFont(gfx::Font::systemFont(15));
  _WithdranalsOprationButton->setTag(0);
  _WithdranalsOprationButton->setIdentifier("QVWithdrawButton");
  // The cell owns the button and the button owns this closure, so a shared pointer to the cell
  // here would make a cycle and keep the row alive for good.
  auto* raw = this;
  _WithdranalsOprationButton->addTarget([raw](ui::Control&, const ui::Event*) { raw->iconAction(); },
                                        ui::ControlEvents::TouchUpInside);
  content.addSubview(_WithdranalsOprationButton);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
}

void WTWithdranalsCellView::iconAction() {
  // The cast gives null both for no delegate and for one that does not implement
  // WTWithdranalsCellDelegate, so the tap then does nothing.
  if (auto d = std::dynamic_pointer_cast<WTWithdranalsCellDelegate>(PositionDelegate())) d->positionAction(data_);
}

void WTWithdranalsCellView::setData(const fnd::Value& record) {
  data_ = record;
  const int32_t channel = DLDataManagement::sharedDLDataManagement().YunLoginType();
  // All six start empty and are all written below, so a reused row keeps no text from its previous
  // record.
  std::string name, time, price, status, quantity, dealt;
  if (channel == 1) {
    // The side codes differ by channel: "1" means buy here, while on the trade protocol "0" does
    // and "1" is a sell. Any other text counts as a sell.
    buy_ = wwcv::text(record, "entrust_bs") == "1";
    name = wwcv::text(record, "stock_name");
    time = WTDataHelper::initTimeFormat(wwcv::text(record, "entrust_time"));
    price = wwcv::text(record, "entrust_price");
    status = WTEntrustCellView::getStatus(wwcv::text(record, "entrust_status"));
    quantity = wwcv::text(record, "entrust_amount");
    dealt = wwcv::text(record, "business_amount");
  } else if (channel == 2) {
    const std::string id = wwcv::text(record, "TRD_ID");
    // The empty check has to come first, as back() on an empty string is undefined. Just the last
    // character decides: "0B" is a buy, "0S" a sell.
    buy_ = !id.empty() && id.back() == 'B';
    name = wwcv::text(record, "SECU_NAME");
    time = WTDataHelper::initTimeFormat(wwcv::text(record, "ORDER_TIME"));
    price = wwcv::text(record, "PRICE");
    status = WTEntrustCellView::jzyGetStatus(wwcv::text(record, "DCL_FLAG"));
    quantity = wwcv::text(record, "QTY");
    dealt = wwcv::text(record, "MATCHED_QTY");
  } else {
    buy_ = wwcv::text(record, "1026") == "0";
    name = wwcv::text(record, "1037");
    // Shown as sent, so "93005" stays "93005" here, where the other channels turn it into
    // "9:30:05".
    time = wwcv::text(record, "1039");
    price = wwcv::text(record, "1041");
    status = wwcv::text(record, "1043");
    quantity = wwcv::text(record, "1040");
    dealt = wwcv::text(record, "1047");
  }
  // Looked up at each fill, so a row takes the theme colour in force when its record is set.
  const gfx::Color colour = buy_ ? matrixThemeColor(402) : wwcv::kSell;
  _buySellImg->setImage(TradeArtwork::image(buy_ ? "QVbuy@2x.png" : "QVsell@2x.png"));
  const std::pair<std::shared_ptr<ui::Label>, std::string> values[] = {
      {_WithdranalsNameLabel, name},     {_WithdranalsTimeLabel, time},     {_WithdranalsPriceLabel, price},
      {_WithdranalsStatusLabel, status}, {_WithdranalsAmountLabel, quantity}, {_DealAmountLabel, dealt}};
  // Text and colour are set together, so a row reused from a buy to a sell changes colour in all
  // six labels.
  for (const auto& [l, value] : values) {
    l->setText(value);
    l->setTextColor(colour);
  }
}

}  // namespace yrk
