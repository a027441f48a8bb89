/*
 * Paints the small pictures of the stock bar and its reply bar in code, as vector paths. A caller
 * asks for a picture by folder and file name; the request goes to
 * UIImage_Util::shippedOrDrawnArtwork together with the draw function, which picks a painter by
 * the exact name. Each painter gives its size to one helper that prepares the canvas, runs the
 * painter and returns the image. The thumb and the tick box have painters of their own because
 * several pictures share them. Nothing is stored here, so each call to draw paints anew.
 */
#include "TransactionArtwork.h"

#include <array>
#include <cmath>
#include <functional>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIImage+Util.h"

namespace yrk::TransactionArtwork {

namespace TransactionArtwork_cpp {

using gfx::Color;

// Sets round caps and joins before the painter runs, so each picture has them unless its painter
// changes them. The painter is called before this returns and is not kept, so a lambda may refer
// to the caller's locals.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  gfx::Context ctx(size, 2);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  draw(ctx);
  return ctx.makeImage();
}

// Draws at the context's current origin within about 15 by 15 points, so a caller can place it
// with a translation. The hand and the cuff are two parts of one path, and one fill or stroke
// paints both.
void thumb(gfx::Context& ctx, bool filled, Color color) {
  ctx.beginPath();
  ctx.moveTo(4.5, 6.5);
  ctx.lineTo(7, 1.5);
  ctx.addCurve({8.5, 1.5}, {9, 2.5}, {8.7, 4});
  ctx.lineTo(8.2, 6);
  ctx.lineTo(12.5, 6);
  ctx.addCurve({13.6, 6}, {14.2, 7}, {13.8, 8});
  ctx.lineTo(12.3, 12.8);
  ctx.addCurve({12, 13.5}, {11.5, 13.8}, {10.8, 13.8});
  ctx.lineTo(4.5, 13.8);
  ctx.closePath();
  // The cuff spans x 1 to 3.5 and the hand starts at 4.5, which leaves a one-point gap. Both run
  // from y 6.5 to 13.8 there, so their edges line up.
  ctx.addRect({1, 6.5, 2.5, 7.3});
  if (filled) {
    ctx.setFillColor(color);
    ctx.fillPath();
  } else {
    ctx.setStrokeColor(color);
    ctx.setLineWidth(1.1);
    ctx.strokePath();
  }
}

// The box keeps the same rectangle in both states, so it does not shift when one picture replaces
// the other.
void box(gfx::Context& ctx, bool ticked) {
  const Color blue = Color::fromRGBHex(0x2376CE);
  ctx.beginPath();
  ctx.addRoundedRect({2, 2, 16, 16}, 3);
  if (ticked) {
    ctx.setFillColor(blue);
    ctx.fillPath();
    // The tick needs a path of its own; on the box's path the white stroke would run round the box
    // as well.
    ctx.beginPath();
    ctx.moveTo(5.5, 10);
    ctx.lineTo(8.8, 13.2);
    ctx.lineTo(14.5, 6.8);
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2);
    ctx.strokePath();
  } else {
    // Only the outline is painted, so the inside of an unticked box stays transparent.
    ctx.setStrokeColor(Color::fromRGB(160, 160, 160));
    ctx.setLineWidth(1.2);
    ctx.strokePath();
  }
}

// Names are compared literally, including the suffix and any "@2x", so a picture's name here must
// match what callers pass character for character.
gfx::Image draw(const std::string& name) {
  const Color grey = Color::fromRGB(150, 150, 150);
  if (name == "transaction_bigV.png")
    return drawn({11, 11}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGBHex(0xF5A623));
      ctx.fillEllipseInRect({0, 0, 11, 11});
      ctx.beginPath();
      ctx.moveTo(3, 3.2);
      ctx.lineTo(5.5, 8);
      ctx.lineTo(8, 3.2);
      ctx.setStrokeColor(Color::white());
      ctx.setLineWidth(1.4);
      ctx.strokePath();
    });
  // Paints just the pale plate, with no lettering on it. The half-point inset keeps its curved
  // edge inside the 40 by 20 canvas.
  if (name == "transaction_frends_new.png")
    return drawn({40, 20}, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.addRoundedRect({0.5, 0.5, 39, 19}, 4);
      ctx.setFillColor(Color::fromRGB(255, 236, 214));
      ctx.fillPath();
    });
  if (name == "transaction_postbar.png")
    return drawn({16, 16}, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.addRoundedRect({0, 0, 16, 16}, 2);
      ctx.setFillColor(Color::fromRGBHex(0xEA9007));
      ctx.fillPath();
      // The white mark is one open line over the filled square: up the mast from y 13 to 3, out to
      // the tip at x 12 and back to the mast at y 8.
      ctx.beginPath();
      ctx.moveTo(5, 13);
      ctx.lineTo(5, 3);
      ctx.lineTo(12, 5.5);
      ctx.lineTo(5, 8);
      ctx.setStrokeColor(Color::white());
      ctx.setLineWidth(1.4);
      ctx.strokePath();
    });
  if (name == "transaction_new.png")
    return drawn({16, 16}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::black());
      ctx.setLineWidth(1.6);
      ctx.beginPath();
      ctx.addEllipseInRect({1.5, 1.5, 13, 13});
      ctx.strokePath();
      ctx.beginPath();
      // Both hands are one line that bends at (8, 8.3), close to the ring's centre at (8, 8).
      ctx.moveTo(8, 4);
      ctx.lineTo(8, 8.3);
      ctx.lineTo(11, 10);
      ctx.strokePath();
    });
  if (name == "transaction_hot.png")
    return drawn({16, 16}, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.moveTo(8, 1);
      ctx.addCurve({12, 5}, {14, 8}, {13, 11});
      ctx.addCurve({12, 14}, {10, 15}, {8, 15});
      ctx.addCurve({5, 15}, {3, 13}, {3, 10.5});
      ctx.addCurve({3, 8}, {5, 7}, {5.5, 5});
      ctx.addCurve({7, 6.5}, {7.5, 8}, {7.5, 9});
      // The last curve returns to the starting point (8, 1), so closing the path adds no visible
      // edge.
      ctx.addCurve({9, 7}, {9.5, 4}, {8, 1});
      ctx.closePath();
      ctx.setFillColor(Color::black());
      ctx.fillPath();
    });
  // The normal and highlighted thumbs share a size and a path, so switching between them changes
  // only the colour and the fill.
  if (name == "transaction_praiseNormal.png")
    return drawn({15, 15}, [grey](gfx::Context& ctx) { thumb(ctx, false, grey); });
  if (name == "transaction_praiseHighlight.png")
    return drawn({15, 15}, [](gfx::Context& ctx) { thumb(ctx, true, Color::fromRGBHex(0xE65D42)); });
  if (name == "transaction_comm.png")
    return drawn({15, 15}, [grey](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.addRoundedRect({1.5, 2, 12, 8.5}, 2);
      // The tail starts and ends on the bubble's lower edge, 2 + 8.5 = 10.5; a change to the
      // rectangle must move these points too.
      ctx.moveTo(4.5, 10.5);
      ctx.lineTo(3.5, 13.5);
      ctx.lineTo(7.5, 10.5);
      ctx.setStrokeColor(grey);
      ctx.setLineWidth(1.1);
      ctx.strokePath();
    });
  if (name == "transaction_floorArrow.png")
    return drawn({15, 15}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGBHex(0x8E8E8E));
      ctx.setLineWidth(1.4);
      // Two arrowheads, one under the other: the first runs from y 3.5 down to its tip at 7.5, the
      // second from 8 to 12.
      for (double y : {3.5, 8.0}) {
        ctx.beginPath();
        ctx.moveTo(3, y);
        ctx.lineTo(7.5, y + 4);
        ctx.lineTo(12, y);
        ctx.strokePath();
      }
    });
  // The stock bar's header buttons: a pen writing on a line (a new topic), and four corners
  // opening outwards (the bar on a page of its own). Black, for their owner to tint.
  if (name == "transaction_write.png")
    return drawn({15, 15}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::black());
      ctx.setLineWidth(1.3);
      ctx.beginPath();
      ctx.moveTo(3, 10);
      ctx.lineTo(10.5, 2.5);
      ctx.lineTo(12.5, 4.5);
      ctx.lineTo(5, 12);
      ctx.lineTo(2.5, 12.5);
      ctx.closePath();
      // This line crosses the pen's shaft, and its two ends lie on the shaft's long edges.
      ctx.moveTo(9, 4);
      ctx.lineTo(11, 6);
      ctx.strokePath();
      ctx.beginPath();
      ctx.moveTo(7.5, 13.5);
      ctx.lineTo(13.5, 13.5);
      ctx.strokePath();
    });
  if (name == "transaction_fullscreen.png")
    return drawn({15, 15}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::black());
      ctx.setLineWidth(1.3);
      ctx.beginPath();
      // Each entry is a corner and the direction from it towards the middle. The first gives (1.5,
      // 5.5) to (1.5, 1.5) to (5.5, 1.5), then a diagonal to (5, 5). The first entry spells out
      // its type so that the list's element type can be deduced.
      for (const auto& [x, y, dx, dy] : {std::array<double, 4>{1.5, 1.5, 1, 1}, {13.5, 1.5, -1, 1},
                                          {1.5, 13.5, 1, -1}, {13.5, 13.5, -1, -1}}) {
        ctx.moveTo(x, y + dy * 4);
        ctx.lineTo(x, y);
        ctx.lineTo(x + dx * 4, y);
        ctx.moveTo(x, y);
        ctx.lineTo(x + dx * 3.5, y + dy * 3.5);
      }
      ctx.strokePath();
    });
  if (name == "transaction_noContent.png")
    return drawn({240, 240}, [](gfx::Context& ctx) {
      const Color light = Color::fromRGB(210, 216, 222);
      ctx.beginPath();
      ctx.addRoundedRect({50, 60, 140, 96}, 18);
      ctx.moveTo(90, 156);
      ctx.lineTo(80, 184);
      ctx.lineTo(112, 156);
      ctx.setStrokeColor(light);
      ctx.setLineWidth(5);
      ctx.strokePath();
      ctx.setFillColor(light);
      // The x values are the dots' centres, so the radius of 7 is taken off. The middle dot is at
      // (120, 108), the centre of the bubble's body.
      for (double x : {92.0, 120.0, 148.0}) ctx.fillEllipseInRect({x - 7, 101, 14, 14});
    });
  if (name == "transaction_keyboard.png")
    return drawn({28, 28}, [grey](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGB(110, 110, 110));
      ctx.setLineWidth(1.4);
      ctx.beginPath();
      ctx.addRoundedRect({2.5, 6.5, 23, 15}, 2.5);
      ctx.strokePath();
      ctx.setFillColor(Color::fromRGB(110, 110, 110));
      // Two rows of five keys: the columns start at 5.5 and step by 3.8, so the last key ends at
      // 22.9, inside the frame's right edge at 25.5. The second row ends at 15.1, above the long
      // key at 17.
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) ctx.fillRect({5.5 + col * 3.8, 9.5 + row * 3.6, 2.2, 2});
      ctx.fillRect({9, 17, 10, 2});
      (void)grey;
    });
  if (name == "defaultAvator.png")
    return drawn({30, 30}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(205, 211, 218));
      ctx.fillEllipseInRect({0, 0, 30, 30});
      ctx.setFillColor(Color::white());
      ctx.fillEllipseInRect({10, 5.5, 10, 10});
      // The shoulders use the white already set for the head. Their lower curve stays inside the
      // grey disc, so no white shows beyond it.
      ctx.beginPath();
      ctx.moveTo(5.5, 25);
      ctx.addCurve({7, 19}, {10.5, 17}, {15, 17});
      ctx.addCurve({19.5, 17}, {23, 19}, {24.5, 25});
      ctx.addCurve({22, 27.5}, {18.5, 29}, {15, 29});
      ctx.addCurve({11.5, 29}, {8, 27.5}, {5.5, 25});
      ctx.fillPath();
    });
  if (name == "face@2x.png")
    return drawn({28, 28}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGB(110, 110, 110));
      ctx.setLineWidth(1.4);
      ctx.beginPath();
      ctx.addEllipseInRect({3, 3, 22, 22});
      ctx.strokePath();
      ctx.setFillColor(Color::fromRGB(110, 110, 110));
      // The eyes span 9 to 11.6 and 16.4 to 19, which mirrors them about the ring's centre at 14.
      ctx.fillEllipseInRect({9, 10, 2.6, 2.6});
      ctx.fillEllipseInRect({16.4, 10, 2.6, 2.6});
      ctx.beginPath();
      ctx.moveTo(9, 16.5);
      ctx.addCurve({11, 19.5}, {17, 19.5}, {19, 16.5});
      ctx.strokePath();
    });
  // The bars' panel buttons: a smiling face, a speech bubble with lines, a thumb in a ring.
  if (name == "transaction_emoji.png")
    return drawn({29, 29}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGB(110, 110, 110));
      ctx.setLineWidth(1.4);
      ctx.beginPath();
      ctx.addEllipseInRect({3.5, 3.5, 22, 22});
      ctx.strokePath();
      ctx.setFillColor(Color::fromRGB(110, 110, 110));
      ctx.fillEllipseInRect({9.5, 10.5, 2.6, 2.6});
      ctx.fillEllipseInRect({16.9, 10.5, 2.6, 2.6});
      ctx.beginPath();
      ctx.moveTo(9.5, 17);
      ctx.addCurve({11.5, 20}, {17.5, 20}, {19.5, 17});
      ctx.strokePath();
    });
  if (name == "transaction_quick.png")
    return drawn({29, 29}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGB(110, 110, 110));
      ctx.setLineWidth(1.4);
      ctx.beginPath();
      ctx.addRoundedRect({3.5, 5.5, 22, 15}, 3);
      ctx.moveTo(9, 20.5);
      ctx.lineTo(8, 25);
      ctx.lineTo(13.5, 20.5);
      ctx.strokePath();
      ctx.beginPath();
      ctx.moveTo(8, 10.5);
      ctx.lineTo(21, 10.5);
      ctx.moveTo(8, 15);
      ctx.lineTo(17, 15);
      ctx.strokePath();
    });
  if (name == "transaction_praiseround_n.png")
    return drawn({29, 29}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGB(110, 110, 110));
      ctx.setLineWidth(1.2);
      ctx.beginPath();
      ctx.addEllipseInRect({2.5, 2.5, 24, 24});
      ctx.strokePath();
      // The shift comes after the ring is stroked, or the ring would move too. It puts the
      // 15-point thumb about the ring's centre at 14.5, and nothing is drawn after it, so the
      // context is not restored.
      ctx.translate(7, 6.5);
      thumb(ctx, false, Color::fromRGB(110, 110, 110));
    });
  // The comment page's framed field and its submit button's background.
  if (name == "searchTFBg.png")
    return drawn({20, 20}, [](gfx::Context& ctx) {
      // The fill comes first so that the border lies on top of it. A one-point line centred half a
      // point in covers 0 to 1 and is not cut off by the canvas.
      ctx.setFillColor(Color::white());
      ctx.beginPath();
      ctx.addRoundedRect({0.5, 0.5, 19, 19}, 3.5);
      ctx.fillPath();
      ctx.setStrokeColor(Color::fromRGB(195, 195, 197));
      ctx.setLineWidth(1);
      ctx.beginPath();
      ctx.addRoundedRect({0.5, 0.5, 19, 19}, 3.5);
      ctx.strokePath();
    });
  if (name == "BG_W55H32.png")
    return drawn({55, 32}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGBHex(0x2376CE));
      ctx.beginPath();
      ctx.addRoundedRect({1, 1, 53, 30}, 4);
      ctx.fillPath();
    });
  if (name == "choose2x.png") return drawn({20, 20}, [](gfx::Context& ctx) { box(ctx, true); });
  if (name == "choose_no@2x.png") return drawn({20, 20}, [](gfx::Context& ctx) { box(ctx, false); });
  // An unknown name gives an empty image and no error.
  return {};
}

}  // namespace TransactionArtwork_cpp

// The folder is passed on to the helper but plays no part in draw, which sees the name alone.
gfx::Image image(const std::string& folder, const std::string& name) {
  return UIImage_Util::shippedOrDrawnArtwork(folder, name, TransactionArtwork_cpp::draw);
}

}  // namespace yrk::TransactionArtwork
