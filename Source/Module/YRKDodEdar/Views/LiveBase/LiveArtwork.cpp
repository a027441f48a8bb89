/*
 * Supplies pictures by file name, with drawings made in code for the names in one table. image
 * strips the extension and hands the stem to UIImage_Util::shippedOrDrawnArtwork with a callback;
 * when the callback runs, it looks up the full name in drawings() and turns the entry's size and
 * painter into an image. The painters share small helpers for stars, hearts, text and round
 * buttons, and work in points from the top left of their own canvas. The table is built on first
 * use and only read after that.
 */
#include "LiveArtwork.h"

#include <cmath>
#include <functional>
#include <map>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIImage+Util.h"

namespace yrk::LiveArtwork {

namespace live_artwork_detail {

using gfx::Color;
using Draw = std::function<void(gfx::Context&)>;

// One picture's canvas and its painter. The painters use fixed coordinates chosen for that size,
// so changing the size alone does not scale the drawing.
struct Drawing {
  gfx::Size size;
  Draw draw;
};

void star(gfx::Context& ctx, double cx, double cy, double r, Color color) {
  ctx.setFillColor(color);
  ctx.beginPath();
  // Ten corners, 36 degrees apart and starting straight up, alternate between r and 0.45 r to make
  // five points. With r = 6 at (7, 7) the first corner is (7, 1) and the inner ones lie 2.7 from
  // the centre.
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.45 : r;
    // The first corner has to open the path; nine lines follow, and closePath adds the tenth edge.
    if (i == 0) ctx.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
    else ctx.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  ctx.closePath();
  ctx.fillPath();
}

void textIn(gfx::Context& ctx, const std::string& text, const gfx::Rect& r, double size, Color color) {
  // The alignment works across the width of r, so callers set the vertical place through r itself:
  // y 66 with height 28 is the middle of a 160-point canvas.
  gfx::drawText(ctx, text, r, gfx::Font::boldSystemFont(size), color, gfx::TextAlignment::Center);
}

// A heart filling a 35-point square, with a white shine.
void heart(gfx::Context& ctx, Color color) {
  ctx.setFillColor(color);
  ctx.beginPath();
  // Four curves run clockwise from the bottom tip and back to it. The right half mirrors the left
  // about x = 17.5, so (4, 7) pairs with (31, 7); a point moved on one side needs its partner, at
  // 35 minus x, moved too.
  ctx.moveTo(17.5, 31);
  ctx.addCurve({3, 21}, {0, 12}, {4, 7});
  ctx.addCurve({8, 2}, {15, 3}, {17.5, 9});
  ctx.addCurve({20, 3}, {27, 2}, {31, 7});
  ctx.addCurve({35, 12}, {32, 21}, {17.5, 31});
  ctx.closePath();
  ctx.fillPath();
  // The shine comes after the body, whose fill would otherwise cover it.
  ctx.setFillColor(Color::white().withAlpha(0.55));
  ctx.fillEllipseInRect({8, 9, 6, 4});
}

// A round button of the anchor's column: 0 the menu's spark, 1 an envelope, 2 a speech bubble,
// 3 a share arrow, 4 a cross; `normal` false is the pressed look (a lighter ground).
void anchorButton(gfx::Context& c, int kind, bool normal) {
  using gfx::Color;
  // Only the ground depends on `normal`; the symbols are the same in both looks. The disc leaves a
  // margin of one point in the 32-point canvas.
  c.setFillColor(Color::fromRGB(0, 0, 0, normal ? 0.4 : 0.2));
  c.fillEllipseInRect({1, 1, 30, 30});
  c.setFillColor(Color::white());
  c.setStrokeColor(Color::white());
  c.setLineWidth(2);
  c.beginPath();
  switch (kind) {
    case 0:
      c.moveTo(18, 6), c.lineTo(10, 18), c.lineTo(16, 18), c.lineTo(14, 26), c.lineTo(22, 14), c.lineTo(16, 14);
      c.closePath();
      c.fillPath();
      break;
    case 1:
      // Replaces the white fill set above, since this symbol has two colours of its own. The
      // yellow disc is drawn second so that it lies on the red.
      c.setFillColor(Color::fromRGB(235, 70, 60));
      c.addRoundedRect({10, 7, 12, 18}, 2);
      c.fillPath();
      c.setFillColor(Color::fromRGB(250, 214, 40));
      c.fillEllipseInRect({13.5, 12, 5, 5});
      break;
    case 2:
      c.addRoundedRect({8, 9, 16, 11}, 3);
      c.fillPath();
      c.beginPath();
      // The tail starts at y = 19, one point inside the bubble that ends at 20, so no gap shows
      // between them.
      c.moveTo(11, 19), c.lineTo(10, 24), c.lineTo(16, 19);
      c.closePath();
      c.fillPath();
      break;
    case 3:
      c.moveTo(9, 22), c.lineTo(9, 15), c.lineTo(21, 15);
      c.strokePath();
      // A fresh path keeps the open shaft out of the fill. The shaft stops at x = 21, inside the
      // head's 18 to 24, so the two parts join.
      c.beginPath();
      c.moveTo(18, 10), c.lineTo(24, 15), c.lineTo(18, 20);
      c.closePath();
      c.fillPath();
      break;
    default:
      // Kinds outside 0 to 3 land here too. The second moveTo lifts the pen, so no line joins (21,
      // 21) to (21, 11).
      c.moveTo(11, 11), c.lineTo(21, 21), c.moveTo(21, 11), c.lineTo(11, 21);
      c.strokePath();
      break;
  }
}

// The combo send button: a blue disc with a light ring (darker while pressed).
void giftSendButton(gfx::Context& c, bool pressed) {
  c.setFillColor(pressed ? Color::fromRGB(60, 100, 190) : Color::fromRGB(88, 131, 219));
  c.fillEllipseInRect({2, 2, 101, 101});
  c.setStrokeColor(Color::fromRGB(255, 255, 255, 0.7));
  c.setLineWidth(3);
  // The 3-point line is centred on the oval's edge, so it reaches from 3.5 to 101.5 and stays
  // inside the disc's 2 to 103.
  c.strokeEllipseInRect({5, 5, 95, 95});
}

// Built once, on the first call, under the thread-safe initialisation of a local static. The map
// lives on the heap and is not deleted, so references to it hold until the process ends and no
// destructor runs at exit. Keys carry the extension where the name has one, and a lookup has to
// match them exactly.
const std::map<std::string, Drawing>& drawings() {
  static const auto* table = new std::map<std::string, Drawing>{
      {"dodedar_level1.png", {{22, 14}, [](gfx::Context& c) { star(c, 7, 7, 6, Color::fromRGB(227, 245, 254)); }}},
      {"dodedar_level2.png", {{26, 17}, [](gfx::Context& c) { star(c, 13, 8.5, 7.5, Color::fromRGB(255, 255, 255)); }}},
      {"dodedar_level3.png",
       {{26, 15},
        [](gfx::Context& c) {
          // The centres are 10 points apart and the side tips reach about 5.7 out, so the facing
          // tips overlap slightly and the stars read as a pair.
          star(c, 8, 7.5, 6, Color::white());
          star(c, 18, 7.5, 6, Color::white());
        }}},
      {"dodedar_level4.png",
       {{28, 17},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(255, 255, 255));
          c.beginPath();
          // A crown with peaks at x = 5, 14 and 23, the middle one highest. It is symmetric about
          // x = 14, and closePath draws the flat base along y = 14.
          c.moveTo(3, 14);
          c.lineTo(5, 4);
          c.lineTo(10, 9);
          c.lineTo(14, 2);
          c.lineTo(18, 9);
          c.lineTo(23, 4);
          c.lineTo(25, 14);
          c.closePath();
          c.fillPath();
        }}},
      {"bobobtn.png",
       {{50, 44},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(255, 255, 255));
          c.fillRect({14, 14, 16, 16});
          c.beginPath();
          // The lens shares the body's right edge at x = 30 and widens from 6 points there to 16
          // at x = 38.
          c.moveTo(30, 19);
          c.lineTo(38, 14);
          c.lineTo(38, 30);
          c.lineTo(30, 25);
          c.closePath();
          c.fillPath();
          // The red dot overlaps the body's top left corner, so it is drawn last to stay whole.
          c.setFillColor(Color::fromRGB(235, 70, 60));
          c.fillEllipseInRect({9, 9, 8, 8});
        }}},
      {"dodedar_close.png",
       {{40, 40},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
          c.fillEllipseInRect({4, 4, 32, 32});
          c.setStrokeColor(Color::white());
          c.setLineWidth(2.5);
          c.beginPath();
          // The strokes run 6 points either way from (20, 20), the centre of the disc.
          c.moveTo(14, 14), c.lineTo(26, 26), c.moveTo(26, 14), c.lineTo(14, 26);
          c.strokePath();
        }}},
      {"dodedar_speak.png",
       {{40, 40},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
          c.fillEllipseInRect({0, 0, 40, 40});
          c.setFillColor(Color::white());
          c.addRoundedRect({10, 11, 20, 14}, 4);
          c.fillPath();
          c.beginPath();
          // The tail begins at y = 24, just inside the bubble's bottom edge at 25, so the two
          // fills meet.
          c.moveTo(14, 24), c.lineTo(13, 30), c.lineTo(20, 24);
          c.closePath();
          c.fillPath();
        }}},
      {"dodedararrow.png",
       {{12, 5},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0));
          c.beginPath();
          // The triangle spans the full 12 by 5 canvas and points down, as y grows downwards.
          c.moveTo(0, 0), c.lineTo(12, 0), c.lineTo(6, 5);
          c.closePath();
          c.fillPath();
        }}},
      {"hongbao.png",
       {{108, 28},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(226, 50, 40));
          c.addRoundedRect({0, 0, 108, 28}, 5);
          c.fillPath();
          c.setFillColor(Color::fromRGB(255, 210, 80));
          c.fillEllipseInRect({8, 7, 14, 14});
          // The text box starts 4 points past the coin's right edge at 22 and ends at 102, 6 short
          // of the packet's edge.
          textIn(c, "抢红包", {26, 6, 76, 16}, 13, Color::fromRGB(255, 230, 160));
        }}},
      {"ownerclose.png",
       {{18, 18},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::white());
          c.setLineWidth(1.5);
          c.beginPath();
          c.moveTo(4, 4), c.lineTo(14, 14), c.moveTo(14, 4), c.lineTo(4, 14);
          c.strokePath();
        }}},
      {"default_head.jpg",
       {{40, 40},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(200, 206, 214));
          // The ground fills the whole square, so a round look has to come from the view that
          // shows the picture.
          c.fillRect({0, 0, 40, 40});
          c.setFillColor(Color::fromRGB(245, 246, 248));
          c.fillEllipseInRect({13, 7, 14, 15});
          // This oval runs to y = 46 on a canvas 40 high; the bottom edge cuts it off, which
          // leaves the shape of shoulders.
          c.fillEllipseInRect({6, 24, 28, 22});
        }}},
      {"dodedar_user_close.png",
       {{16, 16},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::fromRGB(153, 153, 153));
          c.setLineWidth(1.5);
          c.beginPath();
          c.moveTo(2, 2), c.lineTo(14, 14), c.moveTo(14, 2), c.lineTo(2, 14);
          c.strokePath();
        }}},
      {"dodedar_user_v.png",
       {{15, 15},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(244, 159, 25));
          c.fillEllipseInRect({0, 0, 15, 15});
          textIn(c, "V", {0, 1, 15, 13}, 10, Color::white());
        }}},
      {"user_default_icon.png",
       {{80, 80},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(200, 206, 214));
          // The ground is a disc, so the corners stay unpainted. The canvas is twice the 40-point
          // avatar of DodEdarAnchorOpView, which shows this picture.
          c.fillEllipseInRect({0, 0, 80, 80});
          c.setFillColor(Color::fromRGB(245, 246, 248));
          c.fillEllipseInRect({26, 14, 28, 30});
          c.fillEllipseInRect({12, 48, 56, 44});
        }}},
      {"morenditu.png",
       {{160, 160},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(226, 228, 232));
          c.fillRect({0, 0, 160, 160});
          textIn(c, "映台", {0, 66, 160, 28}, 22, Color::fromRGB(190, 194, 200));
        }}},
      {"defaultLive.jpg",
       {{160, 90},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(226, 228, 232));
          c.fillRect({0, 0, 160, 90});
          // The text box is centred by hand: 32 plus half of 26 is 45, half the canvas height.
          textIn(c, "映台", {0, 32, 160, 26}, 20, Color::fromRGB(190, 194, 200));
        }}},
      {"hot_play_back_default",
       {{160, 90},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(40, 40, 48));
          c.fillRect({0, 0, 160, 90});
        }}},
      {"hp_online",
       {{12, 12},
        [](gfx::Context& c) {
          c.setFillColor(Color::white());
          c.fillEllipseInRect({3, 0, 6, 6});
          // The canvas ends at y = 12 while the oval runs to 17, so only its upper part shows, as
          // shoulders below the head.
          c.fillEllipseInRect({0, 7, 12, 10});
        }}},
      // The loading cover: a play sign with signal arcs, and a sad face when the anchor is away.
      {"hot_play_loading",
       {{60, 43},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::white());
          c.setLineWidth(2.5);
          c.addRoundedRect({6, 4, 48, 34}, 6);
          c.strokePath();
          c.setFillColor(Color::white());
          c.beginPath();
          // The triangle is centred in height on y = 21, the middle of the frame that runs from 4
          // to 38.
          c.moveTo(25, 13), c.lineTo(37, 21), c.lineTo(25, 29);
          c.closePath();
          c.fillPath();
        }}},
      {"hot_play_loading_failure",
       {{43, 43},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::white());
          c.setLineWidth(2.5);
          c.strokeEllipseInRect({3, 3, 37, 37});
          c.setFillColor(Color::white());
          c.fillEllipseInRect({13, 14, 5, 5});
          c.fillEllipseInRect({25, 14, 5, 5});
          c.beginPath();
          // Both control points lie above the ends, so the mouth bends upwards in the middle, to y
          // = 27.25, and reads as a frown. Control points below y = 31 would make it a smile.
          c.moveTo(13, 31), c.addCurve({17, 26}, {26, 26}, {30, 31});
          c.strokePath();
        }}},
      // The first-run guide's hand swiping to the right.
      {"youhua",
       {{60, 82},
        [](gfx::Context& c) {
          c.setFillColor(Color::white());
          c.addRoundedRect({22, 28, 14, 40}, 7);
          c.fillPath();
          // The palm starts at y = 52 while the finger runs to 68; the overlap in one colour hides
          // the joint.
          c.addRoundedRect({14, 52, 32, 28}, 10);
          c.fillPath();
          c.setStrokeColor(Color::white());
          c.setLineWidth(3);
          c.beginPath();
          // The shaft and the two barbs are stroked as one path. The barbs meet at (50, 12), the
          // shaft's right end, so moving the tip means changing both points.
          c.moveTo(6, 12), c.lineTo(50, 12), c.moveTo(42, 5), c.lineTo(50, 12), c.lineTo(42, 19);
          c.strokePath();
        }}},
      {"dodedar_audio.png",
       {{40, 40},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
          c.fillEllipseInRect({0, 0, 40, 40});
          c.setStrokeColor(Color::white());
          c.setLineWidth(2.5);
          c.beginPath();
          // From pi to two pi the arc passes over the top, as y grows downwards: it starts at (10,
          // 22), peaks at (20, 12) and ends at (30, 22).
          c.addArc({20, 22}, 10, M_PI, 2 * M_PI, false);
          c.strokePath();
          c.setFillColor(Color::white());
          // The two pads, at x 9 to 14 and 26 to 31, cover the band's ends at x = 10 and 30, so a
          // new radius means moving them as well.
          c.addRoundedRect({9, 21, 5, 9}, 2);
          c.fillPath();
          c.addRoundedRect({26, 21, 5, 9}, 2);
          c.fillPath();
        }}},
      {"dodedar_horizonback.png",
       {{32, 32},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::white());
          c.setLineWidth(2.5);
          c.addRoundedRect({10, 4, 12, 24}, 3);
          c.strokePath();
          c.beginPath();
          // Both strokes start at the tip (6, 16), which makes a chevron pointing right at the
          // outlined box.
          c.moveTo(6, 16), c.lineTo(2, 12), c.moveTo(6, 16), c.lineTo(2, 20);
          c.strokePath();
        }}},
      // The anchor's control menu and its button.
      {"room_jinyin.png",
       {{20, 20},
        [](gfx::Context& c) {
          c.setFillColor(Color::white());
          c.addRoundedRect({7, 2, 6, 11}, 3);
          c.fillPath();
          c.setStrokeColor(Color::white());
          c.setLineWidth(1.5);
          c.beginPath();
          // From 0 to pi the arc passes below the centre and reaches y = 9 + 6 = 15, where the
          // stem starts. The moveTo keeps the arc's left end from being joined to the stem.
          c.addArc({10, 9}, 6, 0, M_PI, false);
          c.moveTo(10, 15), c.lineTo(10, 18);
          c.strokePath();
        }}},
      {"room_jinyin_2.png",
       {{20, 20},
        [](gfx::Context& c) {
          c.setFillColor(Color::white());
          c.addRoundedRect({7, 2, 6, 11}, 3);
          c.fillPath();
          c.setStrokeColor(Color::fromRGB(255, 90, 90));
          c.setLineWidth(2);
          c.beginPath();
          // The slash is stroked after the microphone is filled, so it shows across it.
          c.moveTo(3, 3), c.lineTo(17, 17);
          c.strokePath();
        }}},
      {"room_pop_up_camera.png",
       {{20, 20},
        [](gfx::Context& c) {
          c.setFillColor(Color::white());
          c.addRoundedRect({2, 5, 16, 12}, 2);
          c.fillPath();
          // The hump reaches y = 6, one point into the body that starts at 5, so the two read as
          // one shape.
          c.fillRect({7, 3, 6, 3});
          // The lens needs a dark fill of its own; in the body's white it would not show.
          c.setFillColor(Color::fromRGB(60, 60, 60));
          c.fillEllipseInRect({7, 8, 6, 6});
        }}},
      {"meiyan.png",
       {{20, 20},
        [](gfx::Context& c) {
          star(c, 10, 10, 8, Color::white());
        }}},
      {"room_btn_shanguang_h.png",
       {{32, 32},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
          c.fillEllipseInRect({0, 0, 32, 32});
          star(c, 16, 16, 10, Color::white());
        }}},
      {"room_btn_shanguang_n.png",
       {{32, 32},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(255, 200, 60, 0.9));
          c.fillEllipseInRect({0, 0, 32, 32});
          star(c, 16, 16, 10, Color::white());
        }}},
      {"redpacket30x30",
       {{15, 15},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(226, 50, 40));
          c.fillRect({2, 0, 11, 15});
          c.setFillColor(Color::fromRGB(255, 210, 80));
          c.fillEllipseInRect({5, 5, 5, 5});
        }}},
      {"hb_entry.png",
       {{44, 44},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(226, 50, 40));
          c.addRoundedRect({8, 4, 28, 36}, 4);
          c.fillPath();
          c.setFillColor(Color::fromRGB(255, 210, 80));
          // Packet and coin share the centre (22, 22) of the 44-point canvas: 8 + 14 and 16 + 6
          // across, 4 + 18 and 16 + 6 down.
          c.fillEllipseInRect({16, 16, 12, 12});
        }}},
      {"banner_df_bg.png",
       {{320, 90},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(60, 110, 200));
          c.fillRect({0, 0, 320, 90});
          textIn(c, "映台直播", {0, 30, 320, 30}, 22, Color::white());
        }}},
      {"liveNoData.png",
       {{120, 100},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::fromRGB(190, 194, 200));
          c.setLineWidth(3);
          c.strokeRect({20, 20, 80, 56});
          c.setFillColor(Color::fromRGB(190, 194, 200));
          // The foot is centred under the screen at x = 60. The frame's 3-point line reaches down
          // to 77.5, so half a point stays clear above the foot.
          c.fillRect({48, 78, 24, 6});
        }}},
      {"trade_noRecord.png",
       {{120, 120},
        [](gfx::Context& c) {
          c.setStrokeColor(Color::fromRGB(190, 194, 200));
          c.setLineWidth(3);
          c.strokeRect({30, 20, 60, 76});
          c.setFillColor(Color::fromRGB(190, 194, 200));
          c.fillRect({42, 40, 36, 3});
          c.fillRect({42, 52, 36, 3});
          // The last line is 24 wide against 36 for the others, like the short end of a paragraph.
          c.fillRect({42, 64, 24, 3});
          // The caption starts at y = 100, below the frame's outer edge at 97.5, and its box ends
          // at 118, inside the 120-point canvas.
          textIn(c, "暂无直播", {0, 100, 120, 18}, 13, Color::fromRGB(160, 164, 170));
        }}},
      // The like hearts, one per room colour.
      {"heart0.png", {{35, 35}, [](gfx::Context& c) { heart(c, Color::fromRGB(255, 84, 112)); }}},
      {"heart1.png", {{35, 35}, [](gfx::Context& c) { heart(c, Color::fromRGB(255, 160, 40)); }}},
      {"heart2.png", {{35, 35}, [](gfx::Context& c) { heart(c, Color::fromRGB(250, 214, 40)); }}},
      {"heart3.png", {{35, 35}, [](gfx::Context& c) { heart(c, Color::fromRGB(90, 200, 110)); }}},
      {"heart4.png", {{35, 35}, [](gfx::Context& c) { heart(c, Color::fromRGB(70, 160, 250)); }}},
      {"heart5.png", {{35, 35}, [](gfx::Context& c) { heart(c, Color::fromRGB(180, 110, 240)); }}},
      // The anchor page's column and its menu.
      {"room_btn_shanguang_h.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 0, true); }}},
      {"room_btn_shanguang_n.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 0, false); }}},
      {"room_btn_hongbao-1.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 1, true); }}},
      {"room_btn_hongbao-2.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 1, false); }}},
      {"dodedar_message.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 2, true); }}},
      {"dodedar_message_highlight.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 2, false); }}},
      {"dodedar_share_anch.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 3, true); }}},
      {"dodedar_share_highlight_anch.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 3, false); }}},
      {"dodedar_close_anch.png", {{32, 32}, [](gfx::Context& c) { anchorButton(c, 4, true); }}},
      // The viewer's share button: the arrow of the anchor's on the tool bar's round ground.
      {"dodedar_share.png",
       {{40, 40},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
          c.fillEllipseInRect({0, 0, 40, 40});
          c.setFillColor(Color::white());
          c.setStrokeColor(Color::white());
          c.setLineWidth(2.5);
          c.beginPath();
          c.moveTo(12, 28), c.lineTo(12, 19), c.lineTo(26, 19);
          c.strokePath();
          // The head is a path of its own because it is filled while the shaft is only stroked.
          // The shaft ends at x = 26, inside the head's 23 to 30.
          c.beginPath();
          c.moveTo(23, 13), c.lineTo(30, 19), c.lineTo(23, 25);
          c.closePath();
          c.fillPath();
        }}},
      {"dodedar_gift.png",
       {{40, 40},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
          c.fillEllipseInRect({0, 0, 40, 40});
          c.setFillColor(Color::fromRGB(255, 94, 130));
          c.fillRect({11, 17, 18, 13});
          c.setFillColor(Color::fromRGB(255, 130, 160));
          // The lid is one point wider than the rest on each side and overlaps the box by a point,
          // from y = 17 to 18.
          c.fillRect({9, 13, 22, 5});
          c.setFillColor(Color::fromRGB(255, 214, 90));
          // The ribbon is centred on x = 20 and runs from the lid's top to the box's bottom at 30,
          // so it has to follow both fills. The two loops of the bow meet on the same centre line.
          c.fillRect({18.5, 13, 3, 17});
          c.fillEllipseInRect({13, 8, 7, 6});
          c.fillEllipseInRect({20, 8, 7, 6});
        }}},
      // The gift panel: the round combo button and the items' markers.
      {"gift_send_normal.png", {{105, 105}, [](gfx::Context& c) { giftSendButton(c, false); }}},
      {"gift_send_highlighted.png", {{105, 105}, [](gfx::Context& c) { giftSendButton(c, true); }}},
      {"gift_selected.png",
       {{15, 15},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(88, 131, 219));
          c.fillEllipseInRect({0, 0, 15, 15});
          c.setStrokeColor(Color::white());
          c.setLineWidth(1.6);
          c.beginPath();
          // A tick in one open path: down to the low corner at (6.4, 10.2), then up to the right.
          // It stays unclosed, as closing it would draw a third side.
          c.moveTo(3.8, 7.6), c.lineTo(6.4, 10.2), c.lineTo(11.2, 4.8);
          c.strokePath();
        }}},
      {"gift_hit.png",
       {{15, 15},
        [](gfx::Context& c) {
          c.setFillColor(Color::fromRGB(255, 140, 40));
          c.addRoundedRect({0, 0, 15, 15}, 3);
          c.fillPath();
          textIn(c, "连", {0, 1, 15, 13}, 10, Color::white());
        }}},
  };
  return *table;
}

}  // namespace live_artwork_detail

gfx::Image image(const std::string& name) {
  namespace d = live_artwork_detail;
  // The extensions are tried in order, and case matters: "a.png" gives "a", "a.jpg.png" loses both
  // endings, and "youhua" stays as it is. The length check keeps a bare ".png" from becoming an
  // empty stem.
  std::string stem = name;
  for (const char* ext : {".png", ".jpg"})
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ext) == 0) stem.resize(stem.size() - 4);
  // The callback ignores its argument and uses its own copy of the full name, because the table's
  // keys keep their extensions. The copy also means it does not depend on the caller's string
  // staying alive.
  return UIImage_Util::shippedOrDrawnArtwork("DodEdar", stem, [name](const std::string&) {
    const auto& table = d::drawings();
    auto it = table.find(name);
    // A name that is not in the table gives an empty image, as does a listed one asked for without
    // its extension, such as "hongbao".
    if (it == table.end()) return gfx::Image();
    return UIImage_Util::roundStrokedArtwork(it->second.size, it->second.draw);
  });
}

}  // namespace yrk::LiveArtwork
