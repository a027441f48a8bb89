#pragma once
// TransactionArtwork: the pictures of the community and news comment views, by the names the
// views use. A bitmap shipped in "Resource.bundle/Image/<folder>" wins; otherwise it is drawn
// here at scale 2. Unknown names answer the null image. Kept for the run.
//
//   Transaction  transaction_bigV.png         11x11   the big-V mark (an orange disc with a V)
//                transaction_frends_new.png   40x20   the friend-tag background (a rounded strip)
//                transaction_postbar.png      16x16   the bar member icon (a flag on a square)
//                transaction_new.png          16x16   the band icon of the latest group (a clock)
//                transaction_hot.png          16x16   the band icon of the hot group (a flame)
//                transaction_praiseNormal.png 15x15   a thumb up, outlined in grey
//                transaction_praiseHighlight.png 15x15 a thumb up, filled in red
//                transaction_comm.png         15x15   a speech bubble, outlined in grey
//                transaction_floorArrow.png   15x15   a downward double chevron in grey
//                transaction_noContent.png    240x240 an empty speech bubble in light grey
//                transaction_keyboard.png     28x28   a keyboard outline
//                transaction_emoji.png        29x29   a smiling face outline
//                transaction_quick.png        29x29   a speech bubble with two lines
//                transaction_praiseround_n.png 29x29  an outlined thumb up in a ring
//                transaction_write.png        15x15   a pen on a line (black, tinted by its owner)
//                transaction_fullscreen.png   15x15   four corners opening outwards (black)
//                searchTFBg.png               20x20   a white field with a grey rounded frame
//                BG_W55H32.png                55x32   a blue rounded button background
//   Home         defaultAvator.png            30x30   a head and shoulders in a grey disc
//   NewsModule   face@2x.png                  28x28   a smiling face outline
//                choose2x.png                 20x20   a ticked blue box
//                choose_no@2x.png             20x20   an empty grey box
//
// The band icons are drawn in black so that their owners can tint them (fillImageWithColor).
// Thread-safe.

#include <string>

#include "Graphics/Image.h"

namespace yrk::TransactionArtwork {

gfx::Image image(const std::string& folder, const std::string& name);
inline gfx::Image transaction(const std::string& name) { return image("Transaction", name); }

}  // namespace yrk::TransactionArtwork
