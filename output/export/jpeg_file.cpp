#include "output/export/jpeg_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <jpeglib.h>

#include "platform/text_lines.h"

namespace {

// The library reports a fatal error by calling error_exit, which must not return: it jumps
// back into Compress, which gives up the image.
struct JumpingErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1);
}

// Warnings are not the user's business and must not reach the terminal.
void OutputNothing(j_common_ptr) {}

// Compresses the image into memory (*out, malloc'ed by the library, to be freed by the
// caller even on failure). Only C objects live here, so the jump skips no destructor.
bool Compress(const platform::RgbImage& image, int quality, unsigned char** out,
              unsigned long* size) {
  jpeg_compress_struct info;
  JumpingErrorManager error;
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = JumpBack;
  error.base.output_message = OutputNothing;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.Row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool WriteJpegFile(const platform::RgbImage& image, const std::filesystem::path& path,
                   int quality) {
  unsigned char* data = nullptr;
  unsigned long size = 0;
  const bool compressed = Compress(image, quality, &data, &size);
  bool written = false;
  if (compressed) {
    // The whole file is written by the program's checked writer, so a full disk or a failed
    // close is caught and the partial file removed.
    platform::LineWriter writer;
    if (writer.Open(path)) {
      written = writer.Write(std::string_view(reinterpret_cast<const char*>(data), size)) &&
                writer.Close();
      if (!written) {
        writer.Discard();
      }
    }
  }
  std::free(data);
  return written;
}
