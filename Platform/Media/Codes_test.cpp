// The code pictures and the reader: QR and EAN-13 pictures made here decode to what they hold
// (the EAN check digit computed), a region leaves out a code beside it, a switched-off symbology
// is not read, and the reader page decodes only what lies under its scan crop, telling one code
// on one picture once.
#include "Media/Codes.h"

#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "Media/CodeReaderViewController.h"

namespace media {
namespace Codes_test {

// `code` drawn at `at` on a white picture of `size`.
gfx::Image on(const gfx::Image& code, gfx::Size size, gfx::Point at) {
  gfx::Context ctx(size, 1);
  ctx.setFillColor(gfx::Color::white());
  ctx.fillRect({0, 0, size.width, size.height});
  ctx.drawImage(code, {at.x, at.y, code.size().width, code.size().height});
  return ctx.makeImage();
}

TEST(Codes, PicturesMadeHereDecodeToWhatTheyHold) {
  CodeReader reader;
  const auto qr = reader.decode(qrCodeImage("https://quillon.example/中文?a=1"));
  ASSERT_EQ(qr.size(), 1u);
  EXPECT_EQ(qr[0].type, "QR-Code");
  EXPECT_EQ(qr[0].data, "https://quillon.example/中文?a=1");
  const auto ean = reader.decode(ean13Image("690123456789"));
  ASSERT_EQ(ean.size(), 1u);
  EXPECT_EQ(ean[0].type, "EAN-13");
  EXPECT_EQ(ean[0].data, "6901234567892");
  EXPECT_TRUE(ean13Image("12345").isNull());
  EXPECT_TRUE(reader.decode(gfx::Image::solidColor(gfx::Color::white(), {100, 100})).empty());
}

TEST(Codes, ARegionAndASwitchedOffSymbologyLeaveCodesOut) {
  CodeReader reader;
  const gfx::Image picture = on(qrCodeImage("left", 3), {400, 200}, {10, 10});
  EXPECT_EQ(reader.decode(picture, gfx::Rect{0, 0, 200, 200}).size(), 1u);
  EXPECT_TRUE(reader.decode(picture, gfx::Rect{200, 0, 200, 200}).empty());
  reader.setSymbologyEnabled(CodeReader::Symbology::QRCode, false);
  EXPECT_TRUE(reader.decode(picture).empty());
}

class Recorder : public CodeReaderDelegate {
 public:
  void imagePickerControllerDidFinishPickingMediaWithInfo(CodeReaderViewController&, const fnd::Value& info) override {
    found.push_back(info[CodeReaderViewController::kResultsKey][0].stringFor("data"));
  }
  std::vector<std::string> found;
};

TEST(CodeReaderPage, ReadsOnlyUnderTheCropAndTellsACodeOnce) {
  fnd::ScopedVirtualClock clock;
  Camera::shared().setPictures({on(qrCodeImage("in the box", 3), {320, 480}, {200, 40})});
  struct Restore {
    ~Restore() { Camera::shared().setPictures({}); }
  } restore;
  auto page = std::make_shared<CodeReaderViewController>();
  page->view()->setFrame({0, 0, 320, 480});
  page->readerView()->setFrame({0, 0, 320, 480});
  Recorder recorder;
  page->setReaderDelegate(&recorder);
  // The right half of the view, from the top to 240: in the rotated convention.
  const gfx::Rect right{0, 0, 0.5, 0.5};
  page->setScanCrop(right);
  EXPECT_EQ(page->cropRectInView(), (gfx::Rect{160, 0, 160, 240}));
  page->scanOnce();
  ASSERT_EQ(recorder.found, std::vector<std::string>{"in the box"});
  page->scanOnce();
  EXPECT_EQ(recorder.found.size(), 1u) << "the same code on the same picture is told once";
  page->setScanCrop({0.5, 0.5, 1, 1});  // the lower left quarter: nothing there
  Camera::shared().setPictures({on(qrCodeImage("in the box", 3), {320, 480}, {200, 40})});
  page->scanOnce();
  EXPECT_EQ(recorder.found.size(), 1u);
}

}  // namespace Codes_test
}  // namespace media
