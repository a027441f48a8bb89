// The live video view: its geometry as a table, the GL opening's failures (each opening starting
// again from state 0, a failed one drawing nothing), the three layouts drawn to pixels, and the
// whole way from the audio/video service's pictures to the view's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AvPeer.h"
#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "GL_AVViewController.h"
#include "Media/EAGLContext.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "YRKAVManager.h"

namespace yrk {
namespace LiveVideo_test {

using quillon::peers::AvPeer;

struct Rgb {
  int r, g, b;
};

Rgb colourAt(const gfx::Image& image, double fx, double fy) {
  const uint32_t p = image.pixelARGB(static_cast<int>(fx * (image.pixelWidth() - 1)), static_cast<int>(fy * (image.pixelHeight() - 1)));
  return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

::testing::AssertionResult near(Rgb got, uint32_t want, int tolerance = 40) {
  const Rgb w{int((want >> 16) & 0xff), int((want >> 8) & 0xff), int(want & 0xff)};
  if (std::abs(got.r - w.r) <= tolerance && std::abs(got.g - w.g) <= tolerance && std::abs(got.b - w.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << w.r << ", "
                                       << w.g << ", " << w.b << ")";
}

// A frame of one colour in each layout (video-range BT.601 for the YUV ones).
std::vector<uint8_t> solidFrame(uint64_t layout, int w, int h, uint32_t rgb) {
  const double r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
  const auto y = uint8_t(std::lround(16 + 0.257 * r + 0.504 * g + 0.098 * b));
  const auto u = uint8_t(std::lround(128 - 0.148 * r - 0.291 * g + 0.439 * b));
  const auto v = uint8_t(std::lround(128 + 0.439 * r - 0.368 * g - 0.071 * b));
  const size_t luma = size_t(w) * h, chroma = size_t(w / 2) * (h / 2);
  std::vector<uint8_t> out;
  if (layout == GL_AVData::kRGBA) {
    for (size_t i = 0; i < luma; ++i) out.insert(out.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 255});
  } else if (layout == GL_AVData::kPlanar) {
    out.assign(luma, y);
    out.insert(out.end(), chroma, u);
    out.insert(out.end(), chroma, v);
  } else {
    out.assign(luma, y);
    for (size_t i = 0; i < chroma; ++i) out.insert(out.end(), {u, v});
  }
  return out;
}

// A video view of its own manager, laid out at `size`.
struct Video {
  explicit Video(gfx::Size size = {64, 36}, std::shared_ptr<fnd::Bundle> shaders = nullptr) {
    manager.setShaderBundle(std::move(shaders));
    controller = std::make_shared<GL_AVViewController>();
    controller->setShaderManager(&manager);
    controller->view()->setFrame({0, 0, size.width, size.height});
    controller->view()->layoutIfNeeded();
  }
  ~Video() { controller->clean(); }
  const gfx::Image& draw() {
    controller->glkView()->display();
    return controller->glkView()->snapshot();
  }
  GL_AVShaderManager manager;
  std::shared_ptr<GL_AVViewController> controller;
};

// A bundle of the shipped shader texts with the fixture's broken one in place of its stage;
// "NoVertex" leaves the vertex text out.
std::shared_ptr<fnd::Bundle> shaderFixture(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(fnd::Sandbox::root()) / ("shaders-" + name);
  fs::create_directories(folder);
  for (const char* stage : {"Shaderv", "Shaderf"})
    fs::copy_file(*fnd::Bundle::main().pathForResource(stage, "glsl"), folder / (std::string(stage) + ".glsl"),
                  fs::copy_options::overwrite_existing);
  if (name == "NoVertex") fs::remove(folder / "Shaderv.glsl");
  const fs::path broken = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "shaders" / name;
  if (fs::is_directory(broken))
    for (const auto& file : fs::directory_iterator(broken))
      fs::copy_file(file.path(), folder / file.path().filename(), fs::copy_options::overwrite_existing);
  return fnd::Bundle::bundleWithPath(folder.string());
}

// ---- geometry

TEST(LiveVideoGeometryTest, StylesPlaceTheQuadAndCropTheTexture) {
  struct Row {
    const char* name;
    uint64_t style;
    double f, g;
    int32_t rotate;
    gfx::Size window;
    bool phone, back;
    // expected: lower-left and upper-right corners, the texture's lower-left (s, t), the turn
    float x0, y0, x1, y1, s0, t0, turn;
  };
  const Row rows[] = {
      {"stretch on a landscape window", 0, 360, 640, 0, {667, 375}, false, false, -1, -1, 1, 1, 0, 0, 0},
      {"style 3 stretches too", 3, 1280, 720, 1, {375, 667}, false, false, -1, -1, 1, 1, 0, 0, 90},
      {"screen frame at full width above the offset", 1, 1280, 720, 0, {375, 667}, false, false, -1, -0.5952f, 1, 0.0373f, 0, 0, 0},
      {"portrait frame in style 1 is cropped", 1, 360, 800, 0, {375, 667}, false, false, -1, -1, 1, 1, 0, 0.0999f, 0},
      {"wide frame in style 2 is cropped at the sides", 2, 1280, 720, 0, {375, 667}, false, false, -1, -1, 1, 1, 0.3419f, 0, 0},
      {"phone frame, back camera", 2, 640, 480, 0, {375, 667}, true, true, -1, -1, 1, 1, 0, 0.1252f, 90},
      {"phone frame, front camera", 2, 640, 480, 0, {375, 667}, true, false, -1, -1, 1, 1, 0, 0.1252f, -90},
      {"phone frame upside down, back camera", 2, 640, 480, 2, {375, 667}, true, true, -1, -1, 1, 1, 0, 0.1252f, 90},
      {"phone frame upside down, front camera", 2, 640, 480, 2, {375, 667}, true, false, -1, -1, 1, 1, 0, 0.1252f, 270},
      // A tall phone frame turned is wide: it is cropped at the sides of the turned picture,
      // never by a negative amount.
      {"tall phone frame", 2, 300, 640, 1, {375, 667}, true, false, -1, -1, 1, 1, 0, 0.3682f, 90},
      {"a turn index out of range counts as none", 0, 640, 360, 5, {375, 667}, false, false, -1, -1, 1, 1, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto geometry =
        GL_AVViewController::geometryFor(row.style, row.f, row.g, row.rotate, row.window, 135, row.phone, row.back);
    ASSERT_TRUE(geometry);
    const GL_Quad& q = geometry->quad;
    EXPECT_NEAR(q[0].Position.x, row.x0, 1e-3);
    EXPECT_NEAR(q[0].Position.y, row.y0, 1e-3);
    EXPECT_NEAR(q[2].Position.x, row.x1, 1e-3);
    EXPECT_NEAR(q[2].Position.y, row.y1, 1e-3);
    EXPECT_NEAR(q[0].TexCoord.s, row.s0, 1e-3);
    EXPECT_NEAR(q[0].TexCoord.t, row.t0, 1e-3);
    EXPECT_NEAR(q[2].TexCoord.s, 1 - row.s0, 1e-3);
    EXPECT_NEAR(q[2].TexCoord.t, 1 - row.t0, 1e-3);
    EXPECT_FLOAT_EQ(geometry->rotateZ, row.turn);
    for (const auto& corner : q) {
      EXPECT_GE(corner.TexCoord.s, 0);
      EXPECT_LE(corner.TexCoord.s, 1);
      EXPECT_GE(corner.TexCoord.t, 0);
      EXPECT_LE(corner.TexCoord.t, 1);
    }
  }
  EXPECT_FALSE(GL_AVViewController::geometryFor(4, 640, 360, 0, {375, 667}, 135, false, false));
  EXPECT_FALSE(GL_AVViewController::geometryFor(2, 0, 360, 0, {375, 667}, 135, false, false));
}

TEST(LiveVideoGeometryTest, OnlyASizeStyleOrTurnChangeRecomputesAndALayoutChangeTurnsByDefault) {
  Video video({375, 667});
  const auto frame = solidFrame(GL_AVData::kPlanar, 1280, 720, 0x808080);
  GL_AVData record{frame.data(), 1280, 720, 0, GL_AVData::kPlanar, 2};
  video.controller->setAvData(record);
  EXPECT_NEAR(video.controller->curVertexs()[0].TexCoord.s, 0.3419f, 1e-3);
  EXPECT_EQ(video.controller->rotation(), (std::array<float, 3>{0, 180, 0}));
  // Another layout alone: its default turn, the quad kept.
  const auto nv12 = solidFrame(GL_AVData::kSemiPlanar, 1280, 720, 0x808080);
  video.controller->setAvData({nv12.data(), 1280, 720, 0, GL_AVData::kSemiPlanar, 2});
  EXPECT_EQ(video.controller->rotation(), (std::array<float, 3>{0, 0, 90}));
  EXPECT_NEAR(video.controller->curVertexs()[0].TexCoord.s, 0.3419f, 1e-3);
  // A new style recomputes (and puts the upright turn back).
  video.controller->setAvData({nv12.data(), 1280, 720, 0, GL_AVData::kSemiPlanar, 0});
  EXPECT_EQ(video.controller->curVertexs(), kGLDefaultQuad);
  EXPECT_EQ(video.controller->rotation(), (std::array<float, 3>{0, 180, 0}));
  EXPECT_EQ(video.controller->avData()->data, nullptr) << "the producer's bytes are not kept";
}

// ---- opening

TEST(LiveVideoOpeningTest, EachFailureDrawsNothingAndTheNextOpeningStartsAgain) {
  struct Row {
    const char* name;
    const char* fixture;  // null: the shipped shaders
    bool refuseContext;
    uint64_t state;
    bool fragmentCompiled, buffersMade;
  };
  const Row rows[] = {
      {"no context", nullptr, true, GL_AVShaderManager::kStateShaderFailed, false, false},
      {"no vertex text", "NoVertex", false, GL_AVShaderManager::kStateShaderFailed, false, false},
      {"vertex does not compile", "BrokenVertex", false, GL_AVShaderManager::kStateShaderFailed, false, false},
      {"fragment does not compile", "BrokenFragment", false, GL_AVShaderManager::kStateShaderFailed, true, false},
      {"program does not link", "LinkMismatch", false, GL_AVShaderManager::kStateLinkFailed, true, true},
  };
  GL_AVShaderManager manager;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    media::EAGLContext::refuseNewContexts(row.refuseContext);
    manager.setShaderBundle(row.fixture ? shaderFixture(row.fixture) : nullptr);
    manager.openManager();
    media::EAGLContext::refuseNewContexts(false);
    EXPECT_EQ(manager.state(), row.state) << manager.lastLog();
    EXPECT_FALSE(manager.lastLog().empty());
    EXPECT_EQ(manager.fragmentRender()->shaderHandle() != 0, row.fragmentCompiled);
    EXPECT_EQ(manager.vertexBuffer() != 0 && manager.indexBuffer() != 0, row.buffersMade);
    manager.destoryManager();

    // A view over such a manager draws nothing, even with a frame.
    media::EAGLContext::refuseNewContexts(row.refuseContext);
    Video failed({32, 32}, row.fixture ? shaderFixture(row.fixture) : nullptr);
    media::EAGLContext::refuseNewContexts(false);
    EXPECT_EQ(failed.manager.state(), row.state);
    const auto frame = solidFrame(GL_AVData::kPlanar, 16, 16, 0xff0000);
    failed.controller->setAvData({frame.data(), 16, 16, 0, GL_AVData::kPlanar, 0});
    failed.draw();
    EXPECT_EQ(failed.controller->drawCount(), 0u);

    // The shipped shaders open again from state 0.
    manager.setShaderBundle(nullptr);
    manager.openManager();
    EXPECT_EQ(manager.state(), GL_AVShaderManager::kStateOpen) << manager.lastLog();
    manager.destoryManager();
  }
}

// ---- drawing

TEST(LiveVideoDrawingTest, EachLayoutIsDrawnInItsColourAndAnUnknownOneNotAtAll) {
  struct Row {
    uint64_t layout;
    int w, h;
    uint32_t colour;
  };
  const Row rows[] = {{GL_AVData::kPlanar, 64, 36, 0xff0000}, {GL_AVData::kPlanar, 641, 481, 0x00ff00},
                      {GL_AVData::kSemiPlanar, 64, 36, 0x0000ff}, {GL_AVData::kRGBA, 63, 35, 0xffff00}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.layout) + " " + std::to_string(row.w) + "x" + std::to_string(row.h));
    Video video;
    EXPECT_EQ(video.manager.state(), GL_AVShaderManager::kStateOpen) << video.manager.lastLog();
    video.draw();
    EXPECT_EQ(video.controller->drawCount(), 0u) << "nothing before the first frame";
    const auto frame = solidFrame(row.layout, row.w, row.h, row.colour);
    video.controller->setAvData({frame.data(), row.w, row.h, 0, row.layout, 0});
    const gfx::Image& image = video.draw();
    EXPECT_EQ(video.controller->drawCount(), 1u);
    EXPECT_TRUE(near(colourAt(image, 0.5, 0.5), row.colour));
    EXPECT_TRUE(near(colourAt(image, 0.02, 0.02), row.colour));
  }
  Video video;
  const auto frame = solidFrame(GL_AVData::kRGBA, 8, 8, 0xffffff);
  video.controller->setAvData({frame.data(), 8, 8, 0, 7, 0});
  video.draw();
  EXPECT_EQ(video.controller->drawCount(), 0u);
}

// A picture over the whole view leaves nothing of the clear colour; the landscape picture of
// style 1 shows it above and below, even after a picture that covered everything.
TEST(LiveVideoDrawingTest, TheClearColourShowsOnlyBesideAPictureThatLeavesPartOfTheView) {
  Video video({36, 64});
  const auto red = solidFrame(GL_AVData::kPlanar, 64, 36, 0xff0000);
  video.controller->setAvData({red.data(), 64, 36, 0, GL_AVData::kPlanar, 2});
  const gfx::Image covered = video.draw();
  for (double y : {0.02, 0.5, 0.98}) EXPECT_TRUE(near(colourAt(covered, 0.5, y), 0xff0000)) << y;
  const auto blue = solidFrame(GL_AVData::kPlanar, 64, 36, 0x0000ff);
  video.controller->setVerctOffset(16);
  video.controller->setAvData({blue.data(), 64, 36, 0, GL_AVData::kPlanar, 1});
  const gfx::Image band = video.draw();
  // The band: 64 x 36 at the view's width is 20.25 high, 16 from the view's edge.
  EXPECT_TRUE(near(colourAt(band, 0.5, 26.0 / 64), 0x0000ff));
  EXPECT_TRUE(near(colourAt(band, 0.5, 0.1), 0x262626, 2)) << "on one side of the picture";
  EXPECT_TRUE(near(colourAt(band, 0.5, 0.9), 0x262626, 2)) << "on the other";
}

// A picture upright over the whole view is drawn with as many rows as it has for the view's
// height (fewer than the view's points), and stretched back over the view the right way up; a
// picture turned a quarter keeps the view's own rows.
TEST(LiveVideoDrawingTest, AnUprightPictureIsDrawnWithItsOwnRowsAndShownOverTheWholeView) {
  const int w = 640, h = 360;
  const auto red = solidFrame(GL_AVData::kPlanar, w, h, 0xff0000), blue = solidFrame(GL_AVData::kPlanar, w, h, 0x0000ff);
  // The upper half red, the lower blue, plane by plane.
  std::vector<uint8_t> halves;
  for (const auto& [offset, width, rows] : {std::tuple{0, w, h}, {w * h, w / 2, h / 2}, {w * h * 5 / 4, w / 2, h / 2}}) {
    const size_t top = size_t(width) * size_t(rows / 2);
    halves.insert(halves.end(), red.begin() + offset, red.begin() + offset + long(top));
    halves.insert(halves.end(), blue.begin() + offset + long(top), blue.begin() + offset + long(size_t(width) * rows));
  }
  Video video({375, 667});
  video.controller->setAvData({halves.data(), w, h, 0, GL_AVData::kPlanar, 0});
  const gfx::Image& image = video.draw();
  EXPECT_EQ(image.pixelHeight(), h);
  EXPECT_EQ(image.pixelWidth(), static_cast<int>(375 * video.controller->glkView()->contentScaleFactor() + 0.5));
  const gfx::Image shown = ui::renderToImage(*video.controller->view(), 1);
  ASSERT_EQ(shown.pixelHeight(), 667);
  for (double y : {0.02, 0.45}) EXPECT_TRUE(near(colourAt(shown, 0.5, y), 0xff0000)) << y;
  for (double y : {0.55, 0.98}) EXPECT_TRUE(near(colourAt(shown, 0.5, y), 0x0000ff)) << y;

  video.controller->setIsPhoneSrc(true);
  video.controller->setAvData({halves.data(), w, h, 1, GL_AVData::kPlanar, 2});
  EXPECT_EQ(video.draw().pixelHeight(), static_cast<int>(667 * video.controller->glkView()->contentScaleFactor() + 0.5));
}

// ---- from the service to the pixels

TEST(LiveVideoPathTest, TheAnchorsPatternArrivesAndIsDrawnUpright) {
  fnd::ScopedVirtualClock clock;
  AvPeer peer;
  peer.setFrameInterval(0.01);
  ASSERT_TRUE(peer.start());
  YRKAVManager manager;
  manager.setServiceAddress(peer.address());
  manager.setCredentials({"1400000000", "viewer", "7", "sig-viewer"});
  auto& loop = fnd::RunLoop::current();

  bool started = false, entered = false;
  manager.startContext([&](const std::optional<YRKAVError>& e) { started = !e; });
  ASSERT_TRUE(loop.runUntil([&] { return started; }, 10));
  std::vector<std::string> endpoints;
  manager.enterRoom(100001, [&](const std::optional<YRKAVError>& e) { entered = !e; },
                    [&](int, const std::vector<std::string>& ids) { endpoints = ids; });
  ASSERT_TRUE(loop.runUntil([&] { return entered && !endpoints.empty(); }, 10));
  EXPECT_EQ(manager.avDisplayStyle(), 2u) << "a camera room";

  Video video({320, 180});
  int64_t drawnSequence = -1;
  manager.callBackRemoteVideo([&](const sdk::AVVideoFrame& frame) {
    // Stretched, so every part of the pattern is where the frame has it.
    video.controller->setAvData(GL_AVData::fromFrame(frame, 0));
    drawnSequence = frame.sequence;
  });
  int result = -1;
  manager.requsetViewList(endpoints, manager.avSrcType(), [&](int code) { result = code; });
  ASSERT_TRUE(loop.runUntil([&] { return drawnSequence >= 0; }, 10));
  // The view list's answer and the first frame come on their own threads, in either order.
  EXPECT_TRUE(loop.runUntil([&] { return result == 0 && manager.avState() == 7u; }, 10))
      << "result " << result << ", state " << manager.avState();

  const gfx::Image& image = video.draw();
  const auto& bars = AvPeer::barColours();
  const int shift = static_cast<int>((drawnSequence * 8) % AvPeer::kWidth);
  const int barWidth = AvPeer::kWidth / 7;
  const auto inFrame = [&](int x) { return (x + AvPeer::kWidth - shift) % AvPeer::kWidth; };
  const auto barAt = [&](int x) { return bars[std::min(inFrame(x) / barWidth, 6)]; };
  // Points well inside a bar (filtering blends the edges).
  const auto clear = [&](int x) { return inFrame(x) % barWidth >= 4 && inFrame(x) % barWidth < barWidth - 4; };
  int checked = 0;
  for (int x = 200; x < 640; x += 37) {
    if (!clear(x)) continue;
    SCOPED_TRACE(x);
    EXPECT_TRUE(near(colourAt(image, (x + 0.5) / AvPeer::kWidth, 0.5), barAt(x)));
    ++checked;
  }
  EXPECT_GE(checked, 6);
  // The room id's black box is at the top left and the short frame number's at the bottom left,
  // so upright and not mirrored the point at the top left is black and the one below it, right of
  // the number's box, shows its bar.
  int x = 150;
  while (!clear(x)) x -= 8;
  EXPECT_TRUE(near(colourAt(image, (x + 0.5) / AvPeer::kWidth, 18.0 / AvPeer::kHeight), 0x000000));
  EXPECT_TRUE(near(colourAt(image, (x + 0.5) / AvPeer::kWidth, 342.0 / AvPeer::kHeight), barAt(x)));

  bool left = false;
  manager.setExitRoomCB([&](const std::optional<YRKAVError>& e) { left = !e; });
  manager.exitRoom(nullptr);
  ASSERT_TRUE(loop.runUntil([&] { return left; }, 10));
  EXPECT_EQ(manager.avState(), 9u);
  manager.cleanAndReset();
}

}  // namespace LiveVideo_test
}  // namespace yrk
