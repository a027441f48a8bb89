#pragma once
// TradeArtwork: the pictures of the trade pages by their file names ("trade_dropdown.png",
// "keypad_BtnDown@2x.png" ...). A bitmap shipped in the trade resource bundle
// ("<resources>/YRKTradeResource.bundle/images/<file>", scale 2) wins; otherwise the picture is
// drawn from its vector source Resources/TradeArtwork/<file without "@2x" and ".png">.vec (the
// vector format of the shell's artwork). Unknown names answer the null image. Pictures are
// cached by name.
//
//   trade_dropdown / trade_dropup 20x20        pick list drop button, closed / open
//   trade_account_delete 18x18                 delete button of a saved account row
//   trade_unselected / trade_selected 22x22    check box
//   add_trader 20x20                           the add-broker button's mark
//   keypad_BtnDown 56x25                       close button of the keyboard bar
//   trade_close 30x30                          close mark of the registration keyboard bar
//   holdOnLine / holdOnLineSelect 15x15        keep-online check mark
//   180minite / 180miniteSelected 57x18        ground of the keep-online time button
//
// Thread-safe.

#include <string>

#include "Graphics/Image.h"

namespace yrk::TradeArtwork {

// "<resources>/YRKTradeResource.bundle/images".
std::string imagesFolder();
gfx::Image image(const std::string& fileName);

}  // namespace yrk::TradeArtwork
