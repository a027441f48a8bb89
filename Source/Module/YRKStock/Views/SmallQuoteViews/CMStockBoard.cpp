/*
 * Lays out one tile of a quote board from a row of items and passes taps on to a delegate.
 * create() builds the tile and connects its recogniser; setFrameItemStyle later swaps frame, items
 * and style in place and asks for a redraw. Painting goes through textsForBounds, which picks
 * items by position for the current style and reads the screen width, the device model and the
 * superview's tag at that moment, so its result can change without a new row.
 */
#include "CMStockBoard.h"

#include <cmath>

#include "NSString+Util.h"
#include "SystemInfoFunc.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

namespace CMStockBoard_detail {

constexpr uint64_t kNameColorID = 12;

// The item's text and colour, or nothing for a missing item or text.
const ITEM* present(const CMStockBoard::Items& items, size_t index) {
  // The order matters: the index is checked before the element is read, and the pointer before its
  // text. An item without text therefore counts as missing, just like a null one.
  if (index >= items.size() || !items[index] || !items[index]->m_title) return nullptr;
  return items[index].get();
}

// An item without a colour is written in white, whatever the theme.
gfx::Color colorOf(const ITEM& item) { return item.m_cr ? item.m_cr->color() : gfx::Color::white(); }

}  // namespace CMStockBoard_detail

std::shared_ptr<CMStockBoard> CMStockBoard::create(const gfx::Rect& frame, Items items, int64_t style) {
  auto board = std::make_shared<CMStockBoard>(frame, std::move(items), style);
  // The tile owns the recogniser and the recogniser owns this closure, so capturing the shared
  // pointer would form a cycle and the tile would never be freed.
  std::weak_ptr<CMStockBoard> weak = board;
  board->tap_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
    if (auto self = weak.lock()) self->tapGestureAction(recognizer);
  });
  auto* tap = static_cast<ui::TapGestureRecognizer*>(board->tap_.get());
  tap->setNumberOfTapsRequired(1);
  tap->setNumberOfTouchesRequired(1);
  board->tap_->setDelegate(board);
  ui::addGestureRecognizer(*board, board->tap_);
  return board;
}

CMStockBoard::CMStockBoard(const gfx::Rect& frame, Items items, int64_t style)
    : ui::View(frame), m_row_(std::move(items)), m_style_(style) {
  setBackgroundColor(gfx::Color::clear());
}

void CMStockBoard::setFrameItemStyle(const gfx::Rect& frame, Items items, int64_t style) {
  setFrame(frame);
  // Code, delegate and recogniser are left as they were, so a reused tile keeps reporting to the
  // same delegate, and its code has to be set separately when the row shows another security.
  m_row_ = std::move(items);
  m_style_ = style;
  setNeedsDisplay();
}

void CMStockBoard::tapGestureAction(ui::GestureRecognizer& recognizer) {
  const auto state = recognizer.state();
  // Other states, such as a failed or cancelled gesture, end here without a report.
  if (state != ui::GestureRecognizerState::Changed && state != ui::GestureRecognizerState::Ended) return;
  auto* tap = dynamic_cast<ui::TapGestureRecognizer*>(&recognizer);
  if (!tap || tap->numberOfTapsRequired() < 1) return;
  // The delegate is held weakly; if it is unset or already destroyed, the tap is dropped.
  if (auto d = delegate_.lock()) d->stockBoardClicked(*this);
}

CMStockBoard::FontSizes CMStockBoard::fontSizesForDevice(const std::string& machine) {
  if (machine == "iPhone7,1") return {17, 20, 15};
  if (machine == "iPhone7,2") return {16, 19, 14};
  return {15, 16, 13};
}

CMSmallQuoteTexts CMStockBoard::textsForBounds(const gfx::Rect& bounds) const {
  namespace d = CMStockBoard_detail;
  CMSmallQuoteTexts texts;
  // Four entries are required even in styles 1 and 2, which read just two of them. The entries may
  // be null; it is their number that counts here.
  if (m_row_.size() < 4 || m_style_ < 1 || m_style_ > 4) return texts;
  const double H = bounds.height();
  const double S = ui::Screen::main().bounds().width();
  const auto parent = superview();
  const double T = parent ? double(parent->tag()) : 0;
  // The column width follows the screen and not the tile: a 375-point screen gives 375 / 3 - 18 =
  // 107, even for a tile of another width.
  const double x = 3, w = S / 3 - 18;
  const FontSizes sizes = fontSizesForDevice(SystemInfoFunc::deviceName());
  const auto add = [&](const std::string& text, double y, double h, const gfx::Font& font, gfx::Color color) {
    texts.push_back(
        {text, {x, y, w, h}, font, color, gfx::TextAlignment::Center, CMSmallQuoteTextPlacement::CentredLines});
  };
  const gfx::Color nameColor = CMSmallQuoteColor(d::kNameColorID);
  const ITEM* name = d::present(m_row_, 0);

  if (m_style_ == 1 || m_style_ == 2) {
    if (name) add(*name->m_title, T + 8, 15.25, gfx::Font::systemFont(14), nameColor);
    // Style 1 takes the percentage at index 2, style 2 the price at index 1.
    const ITEM* second = d::present(m_row_, m_style_ == 1 ? 2 : 1);
    if (!second) return texts;
    add(*second->m_title, T + 31.25, 7.25, gfx::Font::systemFont(16), d::colorOf(*second));
  } else if (m_style_ == 3) {
    if (name) {
      gfx::Font font = gfx::Font::systemFont(sizes.name);
      // A name that wraps to two lines at the tile's width is set 3 points smaller.
      const gfx::Size measured = NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(
          *name->m_title, font, {bounds.width(), 1e4}, gfx::LineBreakMode::WordWrap);
      // The quotient is the number of lines the name needs; testing lineHeight first avoids a
      // division by zero. At name size 17 a two-line name is set in 14.
      if (font.lineHeight() > 0 && std::floor(measured.height / font.lineHeight()) >= 2)
        font = gfx::Font::systemFont(sizes.name - 3);
      add(*name->m_title, T + 8, 36, font, nameColor);
    }
    if (const ITEM* price = d::present(m_row_, 1))
      add(*price->m_title, T + 43, 20.5, gfx::Font::systemFont(sizes.value), d::colorOf(*price));
    // The third line needs both items and takes its colour from the percentage. Its y depends on
    // the tile's height: 95 gives (95 - 93) / 2 + 62.5 = 63.5.
    const ITEM* percent = d::present(m_row_, 2);
    const ITEM* change = d::present(m_row_, 3);
    if (percent && change)
      add(*change->m_title + " " + *percent->m_title, (H - 93) / 2 + 62.5, sizes.small + 2,
          gfx::Font::systemFont(sizes.small), d::colorOf(*percent));
  } else {
    if (name) add(*name->m_title, T + 8, 35, gfx::Font::systemFont(14), nameColor);
    if (const ITEM* price = d::present(m_row_, 1))
      add(*price->m_title, T + 43, 20.5, gfx::Font::systemFont(16), d::colorOf(*price));
    if (const ITEM* percent = d::present(m_row_, 2))
      add(*percent->m_title, T + 63.5, 18, gfx::Font::systemFont(12), d::colorOf(*percent));
  }
  return texts;
}

void CMStockBoard::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  CMDrawSmallQuoteTexts(ctx, textsForBounds(bounds()));
}

}  // namespace yrk
