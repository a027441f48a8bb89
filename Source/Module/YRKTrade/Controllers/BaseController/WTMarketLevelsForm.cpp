/*
 * Derives the default frames of the order form from the screen width alone and instantiates the
 * form template for two page bases.
 */
#include "WTMarketLevelsForm.h"

#include "WTMarketLevelsFormImpl.h"

namespace yrk {

WTMarketLevelsFrames WTMarketLevelsFrames::standard(double W) {
  const double w = W - 140;
  WTMarketLevelsFrames f;
  f.columnWidth = w;
  f.screenWidth = W;
  f.account = {10, 40, w, 30};
  f.code = {10, 80, w, 30};
  f.name = {10 + w / 2, 80, w / 2 - 5, 30};
  f.price = {10, 120, w, 30};
  f.valueWidth = w / 2 - 46;
  f.buttonWidth = w / 2 - 10;
  f.amount = {10, 190, w, 30};
  f.available = {10 + w / 2, 190, w / 2 - 5, 30};
  f.orderValue = {10, 218, w, 20};
  f.submit = {10, 235, w, 30};
  // The levels fill what the column leaves, less margins: at W = 320, w is 180, so they start at x
  // 200 and are 110 wide.
  f.levels = {w + 20, 40, W - w - 30, 215};
  return f;
}

template class WTMarketLevelsForm<WTCommonQuickJumpViewController>;
template class WTMarketLevelsForm<WTQuickJumpViewController>;

}  // namespace yrk
