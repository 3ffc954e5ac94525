/*
 * Streams one worksheet into an xlsx file. The constructor writes the sheet entry's local header
 * and hands the sheet's opening to ParallelDeflate as its stored head. Rows gather as XML in
 * m_piece, which goes to the compression each time it reaches kPieceBytes. Close ends the stream
 * and writes the sheet's opening again, now that its cells are known, over the stored copy of the
 * same length. It then patches the CRC and sizes into the local header and appends the package's
 * remaining parts. m_bFailed sticks once any write fails, and a failed or discarded close removes
 * the file.
 */
#include "output/export/ExcelWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/descriptor_writes.h"
#include "platform/paths.h"

namespace {

// The sheet's XML is compressed in pieces of this size: large enough that a piece loses little
// by starting without the bytes before it, small enough that the pieces in flight hold little.
constexpr std::size_t kPieceBytes = 256 << 10;

}  // namespace

ExcelWriter::ExcelWriter(const std::filesystem::path& fileName, std::function<void()> whileWorking,
                         int compressionThreads)
    : m_strFileName(fileName), m_whileWorking(std::move(whileWorking)) {
  // An empty name or a package that fails to load leaves m_nFile at -1, so HasWorkbook is false
  // and the writing calls return early.
  if (m_strFileName.empty() || !m_package.Load()) {
    return;
  }
  // An existing file of this name is truncated; the process umask narrows 0666.
  m_nFile = ::open(m_strFileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (m_nFile < 0) {
    return;
  }
  // The sheet's entry opens the file; its CRC and sizes are filled in at the close.
  const std::string local = m_package.SheetLocalHeader();
  m_deflate = std::make_unique<ParallelDeflate>(m_nFile, compressionThreads, [this] {
    if (m_whileWorking) {
      m_whileWorking();
    }
  });
  // The local header has to be written before Begin, because Begin takes the current offset as the
  // stream's start. A failure here is kept in m_bFailed and reported by later calls.
  m_bFailed = !platform::WriteAllBytes(m_nFile, local) || !m_deflate->Begin(m_sheet.Opening());
  // Room for a full piece plus 16 KiB, since a row that reaches the piece size is appended whole
  // before the piece is handed on.
  m_piece.reserve(kPieceBytes + (16 << 10));
}

ExcelWriter::~ExcelWriter() {
  if (!m_bClosed) {
    // The callback is dropped because it may throw, and an exception leaving a destructor
    // terminates the program.
    m_whileWorking = nullptr;
    Close();
  }
}

bool ExcelWriter::WriteRow(int row, std::string_view line) {
  if (!HasWorkbook()) {
    return false;
  }
  bool ok = true;
  // Each TAB ends one cell, and the text after the last TAB, possibly empty, is the final cell.
  // For example, "a\t\tb" gives cell 0 "a", cell 1 "" and cell 2 "b". Cells after a refused one
  // are still appended; ok only records the refusal.
  for (int column = 0;; ++column) {
    const std::size_t tab = line.find('\t');
    ok = m_sheet.AppendCell(m_piece, row, column, line.substr(0, tab)) && ok;
    if (tab == std::string_view::npos) {
      break;
    }
    line.remove_prefix(tab + 1);
  }
  // PassOnPiece comes first so that the piece is handed on even when a cell was refused.
  return PassOnPiece() && ok;
}

bool ExcelWriter::WriteRowsXml(std::string_view xml) {
  if (!HasWorkbook()) {
    return false;
  }
  m_sheet.EndRow(m_piece);
  // In pieces of the usual size, however many rows come at once.
  while (!xml.empty()) {
    // room is 0 when m_piece already holds a full piece. Then nothing is appended and PassOnPiece
    // empties it. Example: with 100 KiB held and 500 KiB of xml, the loop takes 156 KiB and hands
    // the piece on, then takes 256 KiB and hands it on, leaving 88 KiB in m_piece.
    const std::size_t room = kPieceBytes - std::min(kPieceBytes, m_piece.size());
    const std::size_t take = std::min(xml.size(), room);
    m_piece.append(xml.substr(0, take));
    xml.remove_prefix(take);
    if (!PassOnPiece()) {
      return false;
    }
  }
  return true;
}

bool ExcelWriter::PauseCompression() {
  if (!HasWorkbook()) {
    return false;
  }
  // Once the writer has failed, Finish is not called again.
  m_bFailed = m_bFailed || !m_deflate->Finish();
  return !m_bFailed;
}

bool ExcelWriter::PassOnPiece() {
  // Add swaps m_piece with the new piece's empty string, so its capacity has to be reserved again.
  if (m_piece.size() >= kPieceBytes && !m_bFailed) {
    m_bFailed = !m_deflate->Add(m_piece, false);
    m_piece.reserve(kPieceBytes + (16 << 10));
  }
  return !m_bFailed;
}

bool ExcelWriter::Close() {
  m_bClosed = true;
  if (!HasWorkbook()) {
    // A writer without workbook succeeds only when no file was asked for; a named file that could
    // not be opened reports failure.
    return m_strFileName.empty();
  }
  if (m_bDeleteOnClose) {
    Remove();
    return true;
  }
  try {
    if (!WriteRest()) {
      Remove();
      return false;
    }
  } catch (...) {
    Remove();
    throw;
  }
  // Releasing the deflater stops its helper threads before the descriptor is closed.
  m_deflate.reset();
  // The descriptor is cleared first, so HasWorkbook turns false whatever close returns.
  const int file = m_nFile;
  m_nFile = -1;
  if (::close(file) != 0) {
    platform::RemoveRegularFile(m_strFileName);
    return false;
  }
  return true;
}

bool ExcelWriter::WriteRest() {
  if (m_whileWorking) {
    m_whileWorking();
  }
  m_sheet.EndRow(m_piece);
  m_piece += XlsxSheetXml::Closing();
  // ReplaceHead succeeds only when the final opening has the same length as the one Begin stored.
  if (m_bFailed || !m_deflate->Add(m_piece, true) || !m_deflate->Finish() ||
      !m_deflate->ReplaceHead(m_sheet.Opening())) {
    return false;
  }
  if (m_whileWorking) {
    m_whileWorking();
  }
  const std::uint32_t crc = m_deflate->InputCrc();
  const std::uint64_t compressed = m_deflate->OutputSize();
  const std::uint64_t uncompressed = m_deflate->InputSize();
  const std::string sizes = XlsxPackage::SizeFields(crc, compressed, uncompressed);
  // After Finish, the file offset sits at the end of the compressed sheet, where the package's
  // remaining parts begin.
  const off_t sheetEnd = ::lseek(m_nFile, 0, SEEK_CUR);
  std::string tail;
  return sheetEnd >= 0 &&
         m_package.Tail(static_cast<std::uint64_t>(sheetEnd), crc, compressed, uncompressed,
                        tail) &&
         platform::WriteAllBytesAt(m_nFile, sizes, XlsxPackage::kSizeFieldsOffset) &&
         platform::WriteAllBytes(m_nFile, tail);
}

void ExcelWriter::Remove() {
  // The deflater is dropped first, discarding its unwritten pieces, before the descriptor is
  // closed.
  m_deflate.reset();
  if (m_nFile >= 0) {
    ::close(m_nFile);
    m_nFile = -1;
  }
  platform::RemoveRegularFile(m_strFileName);
}
