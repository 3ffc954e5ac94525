// Graph images written as BMP and JPEG files and read back by a real reader (Pillow): size,
// row order, colours and padding; failures leave no file and end only the write.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>

#include "export_fixture.h"
#include "output/export/bitmap_file.h"
#include "output/export/jpeg_file.h"
#include "platform/paths.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// Four quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
Rgb QuarterColour(int x, int y, int width, int height) {
  const bool right = x >= width / 2;
  const bool bottom = y >= height / 2;
  return !bottom ? (right ? Rgb{0, 255, 0} : Rgb{255, 0, 0})
                 : (right ? Rgb{255, 255, 255} : Rgb{0, 0, 255});
}

platform::RgbImage Quarters(int width, int height) {
  platform::RgbImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb colour = QuarterColour(x, y, width, height);
      image.pixels.push_back(static_cast<unsigned char>(colour.red));
      image.pixels.push_back(static_cast<unsigned char>(colour.green));
      image.pixels.push_back(static_cast<unsigned char>(colour.blue));
    }
  }
  return image;
}

struct ReadBack {
  std::string format;
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};

ReadBack ReadImage(const fs::path& path, const std::vector<std::pair<int, int>>& points) {
  std::string command = "/usr/bin/python3 '" + (DataFolder() / "read_image.py").string() +
                        "' '" + path.string() + "'";
  for (const auto& [x, y] : points) {
    command += " " + std::to_string(x) + "," + std::to_string(y);
  }
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
      output.append(buffer, count);
    }
    EXPECT_EQ(pclose(pipe), 0) << "the reader could not open " << path;
  }
  std::istringstream lines(output);
  ReadBack image;
  lines >> image.format >> image.width >> image.height;
  Rgb pixel{};
  while (lines >> pixel.red >> pixel.green >> pixel.blue) {
    image.pixels.push_back(pixel);
  }
  return image;
}

bool Near(const Rgb& a, const Rgb& b) {
  return std::abs(a.red - b.red) <= 8 && std::abs(a.green - b.green) <= 8 &&
         std::abs(a.blue - b.blue) <= 8;
}

}  // namespace

TEST(ImageFiles, BitmapsReadBackPixelForPixel) {
  TemporaryFolder folder;
  // Widths 1, 4 and 5 pad their rows to 4, 12 and 16 bytes.
  for (const auto& [width, stride] : {std::pair{1, 4}, {4, 12}, {5, 16}, {10, 32}}) {
    const int height = 6;
    const fs::path path = folder.Path() / ("w" + std::to_string(width) + ".bmp");
    ASSERT_TRUE(WriteBitmapFile(Quarters(width, height), path));
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.size(), 54u + static_cast<std::size_t>(stride) * height);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]) | static_cast<unsigned char>(bytes[3]) << 8,
              static_cast<int>(bytes.size()));
    // Padding bytes are zero: the last bytes of the first stored (bottom) row.
    for (int pad = 3 * width; pad < stride; ++pad) {
      EXPECT_EQ(bytes[54 + static_cast<std::size_t>(pad)], 0);
    }
    const ReadBack image =
        ReadImage(path, {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}});
    EXPECT_EQ(image.format, "BMP");
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.pixels, (std::vector<Rgb>{QuarterColour(0, 0, width, height),
                                              QuarterColour(width - 1, 0, width, height),
                                              QuarterColour(0, height - 1, width, height),
                                              QuarterColour(width - 1, height - 1, width,
                                                            height)}));
  }
}

TEST(ImageFiles, JpegsReadBackWithTheTopRowFirstAndTheirColours) {
  TemporaryFolder folder;
  const fs::path path = folder.Path() / "graph.jpg";
  ASSERT_TRUE(WriteJpegFile(Quarters(64, 48), path, 100));
  const ReadBack image = ReadImage(path, {{8, 8}, {56, 8}, {8, 40}, {56, 40}});
  EXPECT_EQ(image.format, "JPEG");
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 48);
  ASSERT_EQ(image.pixels.size(), 4u);
  const Rgb expected[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  for (std::size_t index = 0; index < 4; ++index) {
    EXPECT_TRUE(Near(image.pixels[index], expected[index]))
        << index << ": " << image.pixels[index].red << " " << image.pixels[index].green << " "
        << image.pixels[index].blue;
  }
}

TEST(ImageFiles, FailedWritesLeaveNoFileAndEndOnlyTheWrite) {
  TemporaryFolder folder;
  const platform::RgbImage image = Quarters(300, 200);
  // A folder that does not exist: nothing can be created.
  EXPECT_FALSE(WriteBitmapFile(image, folder.Path() / "missing" / "a.bmp"));
  EXPECT_FALSE(WriteJpegFile(image, folder.Path() / "missing" / "a.jpg", 100));

  // A full device takes the open but no byte: the failure is reported and the device is
  // left where it is.
  EXPECT_FALSE(WriteJpegFile(image, "/dev/full", 100));
  EXPECT_FALSE(WriteBitmapFile(image, "/dev/full"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  // A disk that fills up halfway through a file: the partial file is removed.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool jpeg = WriteJpegFile(image, folder.Path() / "big.jpg", 100);
  const bool bitmap = WriteBitmapFile(image, folder.Path() / "big.bmp");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(jpeg);
  EXPECT_FALSE(bitmap);
  EXPECT_TRUE(fs::is_empty(folder.Path()));

  // The library refuses an image without pixels; the program goes on.
  EXPECT_FALSE(WriteJpegFile(platform::RgbImage{}, folder.Path() / "empty.jpg", 100));
  EXPECT_FALSE(fs::exists(folder.Path() / "empty.jpg"));
}
