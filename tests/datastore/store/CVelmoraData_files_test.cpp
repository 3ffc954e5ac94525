/*
 * Tests file handling on one indexed fixture: field and line getters that read through the main
 * sheet's mapping, a reset that drops files and records, and an open refused while another
 * descriptor holds a write lock. The helper stores each line's starting offset in the plant index,
 * and the getters find a record by that offset.
 */
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datastore/store/CVelmoraData.h"
#include "platform/text_lines.h"

namespace {

// Three lines: a quoted double-byte field, a malformed line, and a last line without CR LF.
const std::filesystem::path kFixture = std::filesystem::path(VELMORA_TEST_DATA) / "basic_lines.csv";

// Opens the fixture as the main sheet and indexes its lines in file order.
void OpenIndexed(CVelmoraData& store) {
  ASSERT_TRUE(store.OpenPlantFile(kFixture));
  platform::LineReader reader(store.GetPlantFileHandle()->Contents());
  std::vector<int> offsets;
  std::string_view line;
  // start is 0 at first and then takes the reader's offset after each line, so each pushed value
  // is where a line begins; three lines give three offsets.
  for (std::size_t start = 0; reader.Next(line); start = reader.Offset()) {
    offsets.push_back(static_cast<int>(start));
  }
  store.AllocPlantIndex(static_cast<int>(offsets.size()));
  for (std::size_t record = 0; record < offsets.size(); ++record) {
    store.SetPlantIndexValue(PLANTIDX_OFFSET, static_cast<int>(record), offsets[record]);
  }
}

TEST(CVelmoraDataFiles, FieldGettersReadLinesThroughTheMapping) {
  CVelmoraData store;
  OpenIndexed(store);
  ASSERT_EQ(store.GetPlantCount(), 3);
  EXPECT_EQ(store.GetPlantFilePath(), kFixture);

  const struct {
    int record;
    int column;
    int maxSize;
    std::string field;
  } cases[] = {
      {0, 0, 18, "A001"},
      {0, 2, 1024, "大気,水域"},
      {0, 3, 1024, "x"},      // the CR LF is not part of the last field
      {0, 2, 4, "大"},         // cut to 3 bytes, at the last whole character
      {0, 2, 5, "大気"},
      {0, 4, 1024, ""},       // beyond the end of the line
      {1, 0, 18, "A002"},
      {1, 2, 1024, ""},       // malformed field
      {2, 2, 1024, "last"},   // last line without CR LF
      {2, 1, 12, "2016"},
      {2, 0, 3, "A0"},
  };
  // At most maxSize - 1 bytes come back: record 2, column 0 with 3 gives A0, and the double-byte
  // field with 4 stops at one whole character.
  for (const auto& test : cases) {
    // A non-empty start shows that an empty expected field was really cleared by the getter.
    std::string field = "left over";
    store.GetPlantField(test.record, test.column, test.maxSize, field);
    EXPECT_EQ(field, test.field) << test.record << ":" << test.column;
  }

  std::string line;
  // A whole line keeps its CR LF, unlike its last field; the final line has none to keep.
  store.ReadPlantLine(0, line);
  EXPECT_EQ(line, "A001,2015,\"大気,水域\",x\r\n");
  store.ReadPlantLine(2, line);
  EXPECT_EQ(line, "A003,2016,last");

  store.ClosePlantFile();
  EXPECT_EQ(store.GetPlantFileHandle(), nullptr);
  EXPECT_TRUE(store.GetPlantFilePath().empty());
  store.GetPlantField(0, 0, 18, line);
  EXPECT_EQ(line, "");
}

TEST(CVelmoraDataFiles, ResetAllClosesFilesAndFreesRecordsButKeepsRequests) {
  CVelmoraData store;
  OpenIndexed(store);
  store.AllocRows(2);
  store.AllocRowList(2);
  store.AllocPrintGroups(1);
  CJobError error;
  error.m_nCode = JOBERR_CSV_FORMAT;
  store.SetJobError(error);
  // The job error survives the reset, while the file and every count are gone.
  store.ResetAll();
  EXPECT_EQ(store.GetPlantFileHandle(), nullptr);
  EXPECT_EQ(store.GetPlantCount() + store.GetRowCount() + store.GetRowListCount() +
                store.GetPrintGroupCount(),
            0);
  store.GetJobError(error);
  EXPECT_EQ(error.m_nCode, JOBERR_CSV_FORMAT);
}

TEST(CVelmoraDataFiles, AFileLockedForWritingDoesNotOpen) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmora_locked_" + std::to_string(::getpid()));
  const int writer = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(writer, 0);
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // An open-file-description lock with l_len 0 covers the whole file and belongs to this
  // descriptor, so closing it below releases the lock.
  ASSERT_EQ(::fcntl(writer, F_OFD_SETLK, &lock), 0);

  CVelmoraData store;
  EXPECT_FALSE(store.OpenMatterFile(path));
  EXPECT_EQ(store.GetMatterFileHandle(), nullptr);
  EXPECT_TRUE(store.GetMatterFilePath().empty());
  EXPECT_FALSE(store.OpenIndustryFile(path.string() + ".missing"));

  ::close(writer);
  EXPECT_TRUE(store.OpenMatterFile(path));
  store.CloseMatterFile();
  std::filesystem::remove(path);
}
}  // namespace
