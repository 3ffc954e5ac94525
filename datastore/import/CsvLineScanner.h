#pragma once
// The lines of a stretch of a basic file, read one after another in a single pass that finds
// each line's end, its field breaks and the bytes that need a closer look together: the bytes
// are classified 64 at a time into bit masks of line ends, commas, CRs and quotes or NULs, and
// a line is read off the masks. A line with no quote or NUL and no CR but that of its CR LF,
// as nearly every line is, is split from the masks alone; any other is read again by the CSV
// reader, which gives its fields or its fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "datastore/helpers/csv_reader.h"

class CsvLineScanner {
 public:
  // The lines of `contents` from byte `from` (the start of a line) to byte `end`, which ends
  // the last line when no LF does.
  CsvLineScanner(std::string_view contents, std::size_t from, std::size_t end);

  bool AtEnd() const { return m_position >= m_end; }
  // Where the next line starts.
  std::size_t Position() const { return m_position; }

  // Reads the next line (not at the end), through its LF, into `line` and, as ScanCsvLine
  // reads it, its field count and end into `scan` and the starts of its first `maxStarts`
  // fields into `starts`. Returns JOBERR_CSV_FORMAT for a line with a NUL byte or not valid CSV, JOBERR_CSV_FIELDS
  // for one with a CR that is not followed by LF, else 0.
  int Next(std::string_view& line, std::uint32_t* starts, int maxStarts, CsvLineScan& scan);

 private:
  // Classifies the 64 bytes from `from`, which lies before the end (bytes past it mark
  // nothing).
  void Classify(std::size_t from);

  std::string_view m_contents;
  std::size_t m_position;
  std::size_t m_end;
  // Bit i of each mask stands for byte m_blockFrom + i.
  std::size_t m_blockFrom;
  std::uint64_t m_lineEnds = 0;
  std::uint64_t m_commas = 0;
  std::uint64_t m_crs = 0;
  std::uint64_t m_quotesAndNuls = 0;
};
