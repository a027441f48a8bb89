#pragma once
// Test helpers for comparing rendered images with each other and with golden PNG files.
//
// Golden files are small PNGs kept beside the tests (testdata/). A golden check decodes the
// file and compares pixel by pixel with a per-channel tolerance, allowing a small fraction of
// pixels beyond it (antialiasing differs a little between library versions).
//  - On a mismatch (or a missing golden) the actual image and a diff picture are written to
//    "golden-out/" beside the test program, so a person can look at them.
//  - Run the test program with --update-golden (the test main turns it into QUILLON_UPDATE_GOLDEN=1
//    for this run only; the variable of the calling shell is not passed on) and the golden is
//    (re)written from the actual image and the check passes.
// Header only, for test programs (uses GoogleTest).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Graphics/Image.h"

namespace gfx::test {

struct ImageDiff {
  bool sameSize = false;
  int differingPixels = 0;  // pixels with a channel beyond the tolerance
  int maxChannelDelta = 0;  // largest difference of one premultiplied channel, 0..255
  double differingFraction = 0;
  bool matches = false;
  std::string summary;
};

// Compares premultiplied ARGB pixels. The images match when they have the same pixel size and
// at most `allowedFraction` of the pixels differ by more than `tolerance` in some channel.
inline ImageDiff compareImages(const Image& a, const Image& b, int tolerance = 2,
                               double allowedFraction = 0.0) {
  ImageDiff d;
  if (a.isNull() || b.isNull()) {
    d.summary = a.isNull() && b.isNull() ? "both images are null" : "one image is null";
    return d;
  }
  if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) {
    d.summary = "size " + std::to_string(a.pixelWidth()) + "x" + std::to_string(a.pixelHeight()) + " vs " +
                std::to_string(b.pixelWidth()) + "x" + std::to_string(b.pixelHeight());
    return d;
  }
  d.sameSize = true;
  // Row by row on the bitmaps themselves, and a row equal byte for byte at once: the test programs
  // compare thousands of full-screen images, unoptimised and under the sanitizers.
  const int width = a.pixelWidth(), height = a.pixelHeight();
  for (int y = 0; y < height; ++y) {
    const auto* rowA = reinterpret_cast<const uint32_t*>(a.pixels() + size_t(y) * a.bytesPerRow());
    const auto* rowB = reinterpret_cast<const uint32_t*>(b.pixels() + size_t(y) * b.bytesPerRow());
    if (std::memcmp(rowA, rowB, size_t(width) * 4) == 0) continue;
    for (int x = 0; x < width; ++x) {
      const uint32_t p = rowA[x], q = rowB[x];
      if (p == q) continue;
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
      if (worst > tolerance) ++d.differingPixels;
    }
  }
  d.differingFraction = double(d.differingPixels) / (double(width) * height);
  d.matches = d.differingFraction <= allowedFraction;
  d.summary = std::to_string(d.differingPixels) + " pixels differ by more than " + std::to_string(tolerance) +
              " (max delta " + std::to_string(d.maxChannelDelta) + ")";
  return d;
}

// A picture of where two same-sized images differ: red where beyond the tolerance, a faint
// grey copy of `a` elsewhere.
inline Image diffImage(const Image& a, const Image& b, int tolerance) {
  if (a.isNull() || b.isNull() || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight())
    return {};
  std::vector<uint32_t> px(size_t(a.pixelWidth()) * a.pixelHeight());
  for (int y = 0; y < a.pixelHeight(); ++y) {
    for (int x = 0; x < a.pixelWidth(); ++x) {
      uint32_t p = a.pixelARGB(x, y), q = b.pixelARGB(x, y);
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      uint32_t g = 255 - ((p >> 24) & 0xFF) / 4;
      px[size_t(y) * a.pixelWidth() + x] =
          worst > tolerance ? 0xFFFF0000u : (0xFF000000u | g << 16 | g << 8 | g);
    }
  }
  return Image::fromARGB32(a.pixelWidth(), a.pixelHeight(), px.data(), size_t(a.pixelWidth()) * 4);
}

// The folder for actual images of failed golden checks: "golden-out" beside the test program.
inline std::filesystem::path goldenOutputDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path dir = ec ? std::filesystem::current_path() : exe.parent_path();
  return dir / "golden-out";
}

inline bool updatingGoldens() {
  const char* v = std::getenv("QUILLON_UPDATE_GOLDEN");
  return v && std::string(v) == "1";
}

// Checks `actual` against the golden PNG at `goldenPath` (see the top of this file).
inline ::testing::AssertionResult matchesGolden(const Image& actual, const std::filesystem::path& goldenPath,
                                                int tolerance = 8, double allowedFraction = 0.002) {
  if (actual.isNull()) return ::testing::AssertionFailure() << "the actual image is null";
  if (updatingGoldens()) {
    std::error_code ec;
    std::filesystem::create_directories(goldenPath.parent_path(), ec);
    if (!actual.writePng(goldenPath.string()))
      return ::testing::AssertionFailure() << "could not write golden " << goldenPath;
    return ::testing::AssertionSuccess() << "golden rewritten";
  }
  Image golden = Image::fromFile(goldenPath.string(), actual.scale());
  ImageDiff d = compareImages(actual, golden, tolerance, allowedFraction);
  if (d.matches) return ::testing::AssertionSuccess();
  std::filesystem::path outDir = goldenOutputDir();
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  std::filesystem::path out = outDir / goldenPath.filename();
  actual.writePng(out.string());
  if (Image diff = diffImage(actual, golden, tolerance)) {
    std::filesystem::path diffPath = out;
    diffPath.replace_extension();
    diffPath += "-diff.png";
    diff.writePng(diffPath.string());
  }
  auto failure = ::testing::AssertionFailure();
  if (golden.isNull())
    failure << "golden " << goldenPath << " is missing or unreadable (run the test program with --update-golden to write it)";
  else
    failure << "differs from golden " << goldenPath << ": " << d.summary;
  return failure << "; actual written to " << out;
}

}  // namespace gfx::test
