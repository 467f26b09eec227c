// Rasters of the art kept on disk between runs: a later run reads them back instead of
// rasterising, draws exactly what rasterising draws, and an entry that is damaged or made from
// an older picture is ignored and made again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/PngImage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Circle(const char* fill) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><circle cx=\"32\" cy=\"32\" "
                     "r=\"28\" fill=\"") +
         fill + "\"/></svg>";
}

class RasterCacheTest : public ::testing::Test {
 protected:
  struct Run {
    engine::sdl::PixelImage picture;
    uint64_t kept = 0;  // rasters read back from the cache
  };

  // A run of its own: a new renderer draws the picture once and is gone, its writes done.
  Run Draw() {
    engine::sdl::OffscreenSurface surface{120, 120, cache};
    engine::sdl::SdlRenderer& renderer = surface.renderer();
    renderer.BeginFrame(surface.size(), engine::Color::White());
    renderer.DrawSprite(circle, {10, 10, 100, 100}, engine::Color::White(), 0);
    renderer.EndFrame();
    EXPECT_TRUE(renderer.SavePng(dir.File("shot.png")));
    return {engine::sdl::ReadPng(dir.File("shot.png")).value_or(engine::sdl::PixelImage{}), renderer.stats().rastersKept};
  }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(cache, ec)) out.push_back(e.path());
    return out;
  }

  testsupport::TempDir dir;
  const std::string cache = dir.File("cache");
  engine::SpriteAsset circle{.name = "Image/circle", .file = dir.Write("circle.svg", Circle("#d04020")), .vector = true};
};

bool SamePixels(const engine::sdl::PixelImage& a, const engine::sdl::PixelImage& b) {
  return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

TEST_F(RasterCacheTest, ALaterRunReadsTheRasterBackAndDrawsTheSameAndTheFolderIsSafeToDelete) {
  const Run first = Draw();
  EXPECT_EQ(first.kept, 0u);
  ASSERT_EQ(Entries().size(), 1u);
  const Run second = Draw();
  EXPECT_EQ(second.kept, 1u);
  EXPECT_TRUE(SamePixels(first.picture, second.picture));

  fs::remove_all(cache);
  EXPECT_TRUE(SamePixels(Draw().picture, first.picture));
  EXPECT_EQ(Draw().kept, 1u);
}

TEST_F(RasterCacheTest, ADamagedEntryIsIgnoredAndMadeAgain) {
  const Run reference = Draw();
  ASSERT_EQ(Entries().size(), 1u);
  const fs::path entry = Entries().front();
  const auto whole = static_cast<std::streamoff>(fs::file_size(entry));
  struct Damage {
    const char* what;
    std::streamoff at;  // where a byte is changed; -1: the file is cut in half
  };
  for (const Damage& d : {Damage{"cut short", -1}, Damage{"format mark", 0}, Damage{"size", 24}, Damage{"a pixel", whole - 7}}) {
    SCOPED_TRACE(d.what);
    if (d.at < 0) {
      fs::resize_file(entry, static_cast<uintmax_t>(whole / 2));
    } else {
      std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
      file.seekg(d.at);
      const char byte = static_cast<char>(file.get());
      file.seekp(d.at);
      file.put(static_cast<char>(byte ^ 0x5a));
    }
    const Run again = Draw();
    EXPECT_EQ(again.kept, 0u);
    EXPECT_TRUE(SamePixels(again.picture, reference.picture));
    EXPECT_EQ(Draw().kept, 1u) << "made again whole";
  }
}

TEST_F(RasterCacheTest, AChangedPictureIsRasterisedAfreshNotTakenFromTheOldEntry) {
  Draw();
  dir.Write("circle.svg", Circle("#2040d0"));
  const Run changed = Draw();
  EXPECT_EQ(changed.kept, 0u);
  EXPECT_EQ(Entries().size(), 2u);
  const engine::Color centre = changed.picture.At(60, 60);
  EXPECT_GT(centre.b, centre.r) << "the new picture, not the old raster";
}

}  // namespace
