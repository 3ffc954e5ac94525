/*
 * Wraps a platform::LineWriter so that failing to open, write or close throws std::runtime_error
 * naming the path, after Fail discards the writer.
 */
#include "tools/generator/SampleTextFile.h"

#include <stdexcept>

SampleTextFile::SampleTextFile(std::filesystem::path path) : path_(std::move(path)) {
  if (!writer_.Open(path_)) {
    throw std::runtime_error("cannot create " + path_.string());
  }
}

SampleTextFile::~SampleTextFile() {
  // Left open only when writing was abandoned by an exception.
  if (writer_.IsOpen()) {
    writer_.Discard();
  }
}

void SampleTextFile::Write(const SampleCsvLine& line) {
  if (!writer_.WriteLine(line.Text())) {
    Fail();
  }
}

// Must be called for the file to be kept: a writer still open at destruction is discarded.
void SampleTextFile::Close() {
  if (!writer_.Close()) {
    Fail();
  }
}

void SampleTextFile::Fail() {
  writer_.Discard();
  throw std::runtime_error("cannot write " + path_.string());
}
