// The shell's pictures: every vector source draws, damaged sources say where they are wrong,
// the build step writes the pictures the program asks for (and what it wrote is what the
// sources draw now), and the sheet of all tab icons at 2x against its golden.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Foundation/Bundle.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "Graphics/testing/ImageCompare.h"
#include "ShellArtwork.h"
#include "TestSupport/SourcePath.h"

namespace yrk {
namespace ShellArtwork_test {

namespace A = ShellArtwork;
namespace fs = std::filesystem;

// The vector sources come from the running bundle's resources. The build-step tests render this
// folder whole, or copy a single file out of it to pair with a damaged one.
fs::path sourceFolder() { return fs::path(fnd::Bundle::main().resourcePath()) / "ShellArtwork"; }

// Pixels a picture actually paints.
int inkedPixels(const gfx::Image& image) {
  // Alpha is the top byte of the ARGB value. The threshold 0x20 is 32 of 255, so faint edge pixels
  // with alpha 32 or less do not count as ink.
  int count = 0;
  for (int y = 0; y < image.pixelHeight(); ++y)
    for (int x = 0; x < image.pixelWidth(); ++x) count += (image.pixelARGB(x, y) >> 24) > 0x20;
  return count;
}

// Every picture name the tab bars and the left menus ask for, with its size in points.
struct Named {
  std::string name;
  gfx::Size size;
};
// Names are spelled the way callers spell them, some bare, some with .png, @2x or a whole path, so
// a test that looks them up also exercises the reduction of a name to its source. The nested loops
// give 2 prefixes x 2 stems x 5 tabs x 2 forms = 40 names, from db_tb0 to lp_sb4_sel.
std::vector<Named> namesInUse() {
  std::vector<Named> out;
  for (const char* prefix : {"db", "lp"})
    for (const char* stem : {"tb", "sb"})
      for (int i = 0; i < 5; ++i)
        for (const char* form : {"", "_sel"})
          out.push_back({std::string(prefix) + "_" + stem + std::to_string(i) + form, {25, 25}});
  for (const char* name : {"/wap/style/tn/images/menu/xxi.png", "/wap/style/tn/images/menu/ltian.png",
                           "/wap/style/tn/images/menu/scang.png"})
    out.push_back({name, {25, 25}});
  for (const char* name : {"set", "changeskin", "service"}) out.push_back({name, {20, 20}});
  for (const char* name : {"lf_star_full", "lf_star_half", "lf_star_none"}) out.push_back({name, {14, 14}});
  out.push_back({"default_avtor", {70, 70}});
  out.push_back({"lf_arrow.png", {7, 12}});
  out.push_back({"dodedar_user_v.png", {22, 22}});
  // A half point is still exact at scale 2: 251.5 points is 503 pixels, so the size can be
  // compared for equality.
  out.push_back({"left_mb.png", {251.5, 269}});
  // The grouped left menu.
  for (const char* name : {"leftmenu_setting.png", "leftmenu_setting_highlight.png", "leftmenu_about.png",
                           "leftmenu_about_highlight.png"})
    out.push_back({name, {22, 22}});
  // The @2x in the name does not double the size listed here: 84 is in points, which makes 168
  // pixels.
  out.push_back({"cloud_noportrait@2x.png", {84, 84}});
  for (const char* name : {"cloud_normalbutton.png", "cloud_normalbutton_highlight.png"}) out.push_back({name, {260, 47}});
  return out;
}

TEST(ShellArtwork, EveryPictureInUseIsDrawnAtTwiceItsSizeWithInk) {
  for (const Named& n : namesInUse()) {
    SCOPED_TRACE(n.name);
    const gfx::Image drawn = A::drawnImage(n.name);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.scale(), 2);
    EXPECT_EQ(drawn.size(), n.size);
    // The bar is more than one full row of pixels: a 25-point icon is 50 pixels wide, so it needs
    // at least 51 inked ones. A stray dot or a thin speck does not pass.
    EXPECT_GT(inkedPixels(drawn), drawn.pixelWidth()) << "looks blank";
    EXPECT_FALSE(A::image(n.name).isNull());
  }
  // An unknown or empty name has to come back as a null image.
  EXPECT_TRUE(A::image("no_such_picture").isNull());
  EXPECT_TRUE(A::image("").isNull());
}

TEST(ShellArtwork, TabIconsDifferBetweenTheirFormsAndTheirThemes) {
  const auto inks = A::themeInks();
  // This one is an ASSERT because the next lines index both entries. The order matters too: the
  // dark theme is first, the light one second.
  ASSERT_EQ(inks.size(), 2u);
  EXPECT_EQ(inks[0].prefix, "db");
  EXPECT_EQ(inks[1].prefix, "lp");
  for (const char* tab : {"tb0", "tb1", "tb2", "tb3", "tb4", "sb0", "sb1", "sb2", "sb3", "sb4"}) {
    SCOPED_TRACE(tab);
    const gfx::Image dark = A::drawnImage(std::string("db_") + tab);
    const gfx::Image darkSelected = A::drawnImage(std::string("db_") + tab + "_sel");
    const gfx::Image light = A::drawnImage(std::string("lp_") + tab);
    // These comparisons must fail: a match would mean that the selected form, or the other theme,
    // cannot be told apart from the plain dark icon.
    EXPECT_FALSE(gfx::test::compareImages(dark, darkSelected, 8, 0).matches);
    EXPECT_FALSE(gfx::test::compareImages(dark, light, 8, 0).matches);
  }
}

TEST(ShellArtwork, NamesMapToTheirSources) {
  struct Case {
    const char* name;
    const char* source;
    bool selected;
  };
  // The folder, the .png and the @2x fall away, and a theme prefix is taken off. The _sel ending
  // means "selected" only on a themed name: lp_sb4_sel becomes sb4 and selected, while set_sel has
  // no prefix and stays whole and unselected.
  const Case cases[] = {
      {"db_tb3", "tb3", false},          {"lp_sb4_sel", "sb4", true},
      {"lf_arrow.png", "lf_arrow", false}, {"dodedar_user_v@2x.png", "dodedar_user_v", false},
      {"/wap/style/tn/images/menu/xxi.png", "xxi", false}, {"set_sel", "set_sel", false},
  };
  for (const Case& c : cases) {
    const auto ref = A::sourceForName(c.name);
    EXPECT_EQ(ref.source, c.source) << c.name;
    EXPECT_EQ(ref.selected, c.selected) << c.name;
  }
}

TEST(ShellArtwork, ADamagedSourceSaysWhereAndWhat) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "no 'size' statement"},
      {"stroke circle 1 1 1", "line 1: expected 'size W H' first"},
      {"size 25 0", "line 1: 'size' takes two numbers in 1..512"},
      {"size 25 25\n\nink purple", "line 3: expected 'theme' or #RRGGBB[AA]"},
      {"size 25 25\nstroke circle 1 2", "line 2: 'circle' takes 3 numbers, found 2"},
      {"size 25 25\nfill path L 1 2", "line 2: a path starts with M"},
      {"size 25 25\nfill path M 1 2 C 3 4", "line 2: 'C' takes 6 numbers, found the end of the line"},
      {"size 25 25\nfill path M 1 x", "line 2: expected a number after 'M', found 'x'"},
      {"size 25 25\nglow circle 1 1 1", "line 2: expected size, ink, paint, width, stroke, fill, selfill or selcut"},
      {"size 25 25\nwidth -1", "line 2: 'width' takes one positive number"},
      {"size 25 25\npaint teal", "line 2: expected 'ink' or #RRGGBB[AA] after 'paint'"},
  };
  for (const Case& c : cases) {
    const auto result = A::parse(c.text);
    EXPECT_FALSE(result.source) << c.text;
    EXPECT_THAT(result.error, ::testing::HasSubstr(c.error)) << c.text;
  }
  // Covers what a valid source may hold: a comment on its own line, one after a statement, and an
  // ink with alpha. Only the selfill becomes a statement; size, ink and width set values, hence
  // the count of 1 below.
  const auto good = A::parse("# a comment\nsize 10 12\nink #FF000080\nwidth 2\nselfill rect 1 1 8 8 2 # trailing\n");
  ASSERT_TRUE(good.source) << good.error;
  EXPECT_EQ(good.source->size, (gfx::Size{10, 12}));
  EXPECT_EQ(good.source->strokeWidth, 2);
  ASSERT_EQ(good.source->statements.size(), 1u);
  EXPECT_EQ(good.source->statements[0].mode, A::Statement::Mode::SelectedFill);
}

// Gives each test its own scratch folder and puts the built folder back afterwards. That folder is
// shared state in ShellArtwork, so a test that redirects it would otherwise leave later ones
// looking in a deleted place.
class ShellArtworkBuildStep : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. The folder is only
    // cleared here, not created, so renderAll is handed an output path that does not exist yet.
    out = fs::temp_directory_path() / ("shell-artwork-" + std::to_string(::getpid()));
    fs::remove_all(out);
  }
  void TearDown() override {
    A::setBuiltFolder(savedFolder);
    fs::remove_all(out);
  }
  fs::path out;
  // Read while the fixture is constructed, before any test body can call setBuiltFolder. TearDown
  // relies on that.
  std::string savedFolder = A::builtFolder();
};

TEST_F(ShellArtworkBuildStep, WritesEveryPictureTheProgramLooksUpAndTheyAreWhatTheSourcesDraw) {
  const auto result = A::renderAll(sourceFolder().string(), (out / "pictures").string());
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_THAT(result.written, ::testing::Contains("db_tb0@2x.png"));
  EXPECT_THAT(result.written, ::testing::Contains("lp_sb4_sel@2x.png"));
  EXPECT_THAT(result.written, ::testing::Contains("lf_arrow@2x.png"));
  // From here A::image is pointed at the fresh pictures, while drawnImage still draws from the
  // sources, so the loop compares the two routes.
  A::setBuiltFolder((out / "pictures").string());
  for (const auto& n : namesInUse()) {
    SCOPED_TRACE(n.name);
    const gfx::Image built = A::image(n.name);
    ASSERT_FALSE(built.isNull());
    EXPECT_TRUE(gfx::test::compareImages(built, A::drawnImage(n.name), 1, 0).matches);
  }
}

TEST_F(ShellArtworkBuildStep, ThePicturesOfThisBuildAreCurrent) {
  // The build step of this build folder ran before the tests (the test program depends on it).
  if (savedFolder.empty() || !fs::exists(fs::path(savedFolder) / "db_tb0@2x.png"))
    GTEST_SKIP() << "no build-step pictures in " << savedFolder;
  // The built folder has not been redirected in this test, so the pictures compared are those in
  // savedFolder. A source edited without a rebuild shows up here as a mismatch.
  for (const auto& n : namesInUse()) {
    SCOPED_TRACE(n.name);
    EXPECT_TRUE(gfx::test::compareImages(A::image(n.name), A::drawnImage(n.name), 1, 0).matches)
        << "rebuild the target yrk_shell_artwork";
  }
}

TEST_F(ShellArtworkBuildStep, ADamagedSourceStopsTheStepNamingItsFileAndLine) {
  fs::create_directories(out / "sources");
  // A sound source sits beside the damaged one, so the error has to pick out the right file.
  fs::copy_file(sourceFolder() / "tb0.vec", out / "sources" / "tb0.vec");
  {
    // The inner scope closes the stream, which flushes the text to disk before renderAll reads it.
    std::ofstream bad(out / "sources" / "zz.vec");
    bad << "size 20 20\nstroke circle 10 10\n";
  }
  const auto result = A::renderAll((out / "sources").string(), (out / "pictures").string());
  EXPECT_THAT(result.error, ::testing::HasSubstr("zz.vec: line 2: 'circle' takes 3 numbers"));
  // A source folder that does not exist must be an error, not a successful run that wrote nothing.
  EXPECT_FALSE(A::renderAll((out / "missing").string(), (out / "pictures").string()).error.empty());
}

// A sheet at scale 2 for a person to look at: rows of pictures on their background, each in a
// cell of `cell` points, checked against its golden and written into the gallery folder.
struct SheetRow {
  std::string label;
  gfx::Color background;
  std::vector<std::string> names;
};

void checkSheet(const std::string& file, const std::vector<SheetRow>& rows, double cell) {
  const double label = 48;
  size_t columns = 0;
  // The widest row sets the sheet's width; shorter rows show bare background in their remaining
  // cells.
  for (const auto& r : rows) columns = std::max(columns, r.names.size());
  // Sizes are in points. The tab icon sheet has 10 columns and 4 rows of 44, so it is 48 + 440 =
  // 488 by 176 points, or 976 by 352 pixels.
  gfx::Context ctx({label + cell * static_cast<double>(columns), cell * static_cast<double>(rows.size())}, 2);
  for (size_t row = 0; row < rows.size(); ++row) {
    const SheetRow& r = rows[row];
    const gfx::Rect band{0, cell * static_cast<double>(row), label + cell * static_cast<double>(columns), cell};
    ctx.setFillColor(r.background);
    ctx.fillRect(band);
    // Red alone decides between white and black text. That is enough for the near-grey backgrounds
    // used here: 23/255 is about 0.09, 250/255 about 0.98.
    const bool dark = r.background.r < 0.5;
    gfx::drawText(ctx, r.label, {4, band.minY() + cell / 2 - 8, label - 4, 16}, gfx::Font::systemFont(10),
                  dark ? gfx::Color::white() : gfx::Color::black());
    for (size_t i = 0; i < r.names.size(); ++i) {
      const gfx::Image picture = A::image(r.names[i]);
      gfx::Size size = picture.size();
      // Pictures are shrunk to leave 2 points free on each side, never enlarged. With a cell of 80
      // the limit is 76: left_mb at 251.5 x 269 gets k = 76/269, about 0.283, and is drawn about
      // 71 x 76, while the 70-point portrait keeps its size.
      if (size.width > cell - 4 || size.height > cell - 4) {
        const double k = std::min((cell - 4) / size.width, (cell - 4) / size.height);
        size = {size.width * k, size.height * k};
      }
      ctx.drawImage(picture, {label + cell * static_cast<double>(i) + (cell - size.width) / 2,
                              band.minY() + (cell - size.height) / 2, size.width, size.height});
    }
  }
  const gfx::Image sheet = ctx.makeImage();
  EXPECT_TRUE(gfx::test::matchesGolden(sheet, quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery" / file, 8,
                                       0.002));
  // The golden check above does not stop the function, so the sheet is written even when it
  // differs and can be looked at. An unset or empty variable skips the writing.
  if (const char* dir = std::getenv("QUILLON_GALLERY_DIR"); dir && *dir) {
    fs::create_directories(fs::path(dir) / "RootTabBar");
    EXPECT_TRUE(sheet.writePng((fs::path(dir) / "RootTabBar" / file).string()));
  }
}

const gfx::Color kDarkBar = gfx::Color::fromRGB(23, 26, 32);
const gfx::Color kLightBar = gfx::Color::fromRGB(250, 250, 250);

TEST(ShellArtworkSheet, TabIconsOfBothThemesAtTwiceTheirSize) {
  std::vector<SheetRow> rows;
  // Rows come out as db, db_sel, lp, lp_sel, following the order of themeInks. A change in that
  // order or a further theme alters the sheet, and its golden with it.
  for (const auto& ink : A::themeInks())
    for (const std::string form : {"", "_sel"}) {
      SheetRow row{ink.prefix + form, ink.prefix == "db" ? kDarkBar : kLightBar, {}};
      for (const char* stem : {"tb0", "tb1", "tb2", "tb3", "tb4", "sb0", "sb1", "sb2", "sb3", "sb4"})
        row.names.push_back(ink.prefix + "_" + stem + form);
      rows.push_back(std::move(row));
    }
  checkSheet("TabIconSheet@2x.png", rows, 44);
}

// The left menu's pictures on its dark blue ground, the guide picture scaled into its cell.
TEST(ShellArtworkSheet, LeftMenuPicturesAtTwiceTheirSize) {
  const gfx::Color menu = gfx::Color::fromRGB(38, 45, 56);
  // The longest row has 6 pictures, so the sheet is 48 + 480 = 528 by 240 points.
  checkSheet("LeftMenuSheet@2x.png",
             {{"menu", menu, {"xxi", "ltian", "scang", "set", "changeskin", "service"}},
              {"user", menu, {"default_avtor", "dodedar_user_v", "lf_star_full", "lf_star_half", "lf_star_none", "lf_arrow"}},
              {"guide", menu, {"left_mb"}}},
             80);
}

}  // namespace ShellArtwork_test
}  // namespace yrk
