#pragma once
// CMStockBoard: one tile of an index or sector board (the market lists put three side by side in
// a row). It draws the figures of one list row, given as ITEMs built with the row types 0, 4,
// -100 and -27 (name, latest price, change percentage, change), centred in a column of the
// tile, and reports a tap on it to its delegate.
//
// Drawing (H the tile's height, S the screen width, T the tag of the tile's superview, which the
// rows use as a vertical offset): every text is centred both ways in a rectangle at x 3, width
// S / 3 - 18. Font sizes by device model: "iPhone7,1" name 17, value 20, small 15; "iPhone7,2"
// 16, 19, 14; others 15, 16, 13.
//   style 1  name (y T+8, h 15.25, 14, theme 12); change percentage (T+31.25, h 7.25, 16)
//   style 2  as style 1 with the latest price on the second line
//   style 3  name (T+8, h 36, name size, 3 points smaller when it wraps to two lines at the
//            tile's width); price (T+43, h 20.5, value size); with both change items present
//            "<change> <percentage>" (y (H-93)/2 + 62.5, h small + 2, small size)
//   style 4  name (T+8, h 35, 14); price (T+43, h 20.5, 16); percentage (T+63.5, h 18, 12)
// Figures take their item's colour (the name theme 12). Fewer than four items, or another
// style, draw nothing; a missing item is skipped, and in styles 1 and 2 a missing second line
// ends the drawing.
//
// Tap: one tap with one finger (recogniser with the tile as its delegate, which answers none of
// the optional questions) calls the delegate's stockBoardClicked with the tile; the list reads
// the tile's tag (section x 10000) and code. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMSmallQuoteText.h"
#include "MarketDataUtiles.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/View.h"

namespace yrk {

class CMStockBoard;

class CMStockBoardDelegate {
 public:
  virtual ~CMStockBoardDelegate() = default;
  virtual void stockBoardClicked(CMStockBoard& /*board*/) {}
};

class CMStockBoard : public ui::View, public ui::GestureRecognizerDelegate {
  FND_CLASS(CMStockBoard)

 public:
  using Items = std::vector<std::shared_ptr<ITEM>>;

  // Made through create(), which installs the tap recogniser (it needs the tile in a shared_ptr).
  static std::shared_ptr<CMStockBoard> create(const gfx::Rect& frame, Items items, int64_t style);
  CMStockBoard(const gfx::Rect& frame, Items items, int64_t style);

  void setFrameItemStyle(const gfx::Rect& frame, Items items, int64_t style);
  // The recogniser's action: a change or end of a tap recogniser reports the tile.
  void tapGestureAction(ui::GestureRecognizer& recognizer);

  const Items& m_row() const { return m_row_; }
  int64_t m_style() const { return m_style_; }
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  std::shared_ptr<CMStockBoardDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CMStockBoardDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<ui::GestureRecognizer>& tapRecognizer() const { return tap_; }

  // The texts a paint of the tile writes now.
  CMSmallQuoteTexts textsForBounds(const gfx::Rect& bounds) const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  struct FontSizes {
    double name, value, small;
  };
  // The sizes for a device model identifier.
  static FontSizes fontSizesForDevice(const std::string& machine);

 private:
  Items m_row_;
  int64_t m_style_ = 0;
  std::string code_;
  std::weak_ptr<CMStockBoardDelegate> delegate_;
  std::shared_ptr<ui::GestureRecognizer> tap_;
};

}  // namespace yrk
