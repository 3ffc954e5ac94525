// The package of every workbook: the library's template has the shape the workbooks copy, a
// template of another shape is refused, and each workbook the program writes is a sound
// package that holds the parts the library writes for the same cells, down to the sheet's XML
// and the time its properties state.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <functional>

#include "../../xlsx_package.h"
#include "export_fixture.h"
#include "output/export/ExcelAgent.h"
#include "output/export/xlsx_template.h"
#include "output/export/zip_fields.h"
#include "platform/text_lines.h"

namespace fs = std::filesystem;
using namespace output_test;

namespace {

// The zip the library writes for a workbook with one empty sheet, as the template is written.
std::string LibraryTemplateBytes(const TemporaryFolder& folder) {
  const fs::path path = folder / "template.xlsx";
  lxw_workbook* workbook = workbook_new(path.c_str());
  EXPECT_NE(workbook_add_worksheet(workbook, nullptr), nullptr);
  EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
  std::string bytes;
  EXPECT_TRUE(platform::ReadWholeFile(path, bytes));
  return bytes;
}

// A library update that changes the template must be looked at before the program's sheet and
// the copied parts are trusted together again.
TEST(XlsxTemplateTest, TheLibrarysTemplateHasTheShapeTheWorkbooksCopy) {
  const std::shared_ptr<const XlsxTemplate> library = XlsxTemplate::Library();
  ASSERT_NE(library, nullptr);
  std::vector<std::string> names;
  for (const XlsxTemplate::Part& part : library->Parts()) {
    names.push_back(part.name);
    EXPECT_EQ(ReadZipField(part.central, 8, 2) & 8, 0u) << part.name << " has a data descriptor";
  }
  const std::vector<std::string> expected = {
      "[Content_Types].xml",
      "_rels/.rels",
      "xl/_rels/workbook.xml.rels",
      "xl/worksheets/sheet1.xml",
      "xl/workbook.xml",
      "xl/theme/theme1.xml",
      "xl/styles.xml",
      "docProps/core.xml",
      "docProps/app.xml",
  };
  EXPECT_EQ(names, expected);
  EXPECT_EQ(library->Parts()[library->SheetIndex()].name, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(library->PropertiesTimes().size(), 2u);  // created and modified
  EXPECT_EQ(XlsxTemplate::Library(), library);       // read once per process

  TemporaryFolder folder;
  LibraryTemplateBytes(folder);
  EXPECT_EQ(XlsxPackageProblems(folder / "template.xlsx"), std::vector<std::string>{});
}

// Every change a writer that copies the template cannot follow makes the template refused, so
// that no workbook is written from it.
TEST(XlsxTemplateTest, ATemplateOfAnotherShapeIsRefused) {
  TemporaryFolder folder;
  const std::string bytes = LibraryTemplateBytes(folder);
  ASSERT_NE(XlsxTemplate::Read(bytes), nullptr);
  const std::size_t end = bytes.size() - XlsxTemplate::kEndSize;
  const std::size_t directory = ReadZipField(bytes, end + 16, 4);
  const std::size_t properties = bytes.find("docProps/core.xml");  // its local header's name
  struct Change {
    const char* name;
    std::function<void(std::string&)> change;
  };
  const std::vector<Change> changes = {
      {"a data descriptor",
       [](std::string& zip) {
         zip[6] |= 8;
         zip[zip.find("PK\x01\x02") + 8] |= 8;
       }},
      {"a comment after the end record",
       [end](std::string& zip) {
         zip[end + 20] = 1;
         zip += "x";
       }},
      {"a local header unlike its central record",
       [directory](std::string& zip) {
         zip[directory + 16] ^= 1;  // the first entry's CRC
       }},
      {"a zip64 size",
       [directory](std::string& zip) {
         WriteZipField(zip, 22, 4, 0xFFFFFFFF);  // the first entry's size, in both its records
         WriteZipField(zip, directory + 24, 4, 0xFFFFFFFF);
       }},
      {"no sheet part",
       [](std::string& zip) {
         for (std::size_t at = zip.find("sheet1.xml"); at != std::string::npos;
              at = zip.find("sheet1.xml", at)) {
           zip[at + 5] = '2';
         }
       }},
      {"no document properties",
       [properties](std::string& zip) {
         zip.replace(properties, 17, "docProps/cor2.xml");
         zip.replace(zip.find("docProps/core.xml"), 17, "docProps/cor2.xml");
       }},
      {"a truncated file", [](std::string& zip) { zip.resize(zip.size() - 1); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    std::string changed = bytes;
    change.change(changed);
    EXPECT_EQ(XlsxTemplate::Read(changed), nullptr);
  }
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Lines as a result window hands them over: text that needs escaping, space at either end,
// Japanese, and enough rows for the sheet to be compressed in many pieces.
std::vector<std::string> ResultWindowLines() {
  std::vector<std::string> lines = {
      "",
      "\t\tfirst cell in C2",
      "a&b<c>d\"e'f\tTAB-free\r\ncontrol\x01\x1f\x7f",
      " leading\ttrailing \t\ttab\tinside\n",
      Utf8(u8"北海道\tｿ\t①"),
  };
  for (int row = 0; row < 5000; ++row) {
    std::string text = Utf8(u8"事業所");
    for (int word = 0; word < 60; ++word) {
      text += " " + std::to_string(row * word);
    }
    lines.push_back(std::to_string(row) + "\t" + text);
  }
  return lines;
}

// Each kind of workbook is begun at its own time, in one process, so that every one must state
// its own time although the template is read once.
TEST(XlsxPackageTest, EveryWorkbookIsTheLibrarysPackageForItsCells) {
  CVelmoraData store;
  LoadFixture(store, 2023);
  CheckAllRows(store);
  TemporaryFolder folder;
  struct Kind {
    const char* name;
    std::function<std::vector<fs::path>()> write;
  };
  const auto exported = [&](int kind, int paths) {
    COutputSettings request;
    request.m_nKind = kind;
    request.m_nSelection = OUTPUT_SELECT_NOTIFICATION;
    request.m_nOrder = OUTPUT_ORDER_KEY;
    request.m_bHeader = 1;
    request.m_nFormat = OUTPUT_FORMAT_XLSX;
    std::vector<fs::path> written;
    for (int path = 0; path < paths; ++path) {
      request.m_szPath[path] =
          folder / ("export" + std::to_string(kind) + std::to_string(path) + ".xlsx");
      written.push_back(request.m_szPath[path]);
    }
    EXPECT_EQ(RunExport(store, request), JOB_DONE);
    return written;
  };
  const std::vector<Kind> kinds = {
      {"the basic export", [&] { return exported(OUTPUT_BASIC, 3); }},
      {"the merged export", [&] { return exported(OUTPUT_MERGED, 1); }},
      {"the statistics export", [&] { return exported(OUTPUT_STATISTICS, 1); }},
      {"a result window's lines",
       [&] {
         const fs::path path = folder / "result.xlsx";
         EXPECT_TRUE(ExcelAgent().WriteXlsxFile(path, ResultWindowLines()));
         return std::vector<fs::path>{path};
       }},
  };
  int second = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const platform::LocalTime written{2024, 1, 2, 3, 4, ++second};
    platform::SetClock(written);
    for (const fs::path& path : kind.write()) {
      SCOPED_TRACE(path.filename().string());
      EXPECT_EQ(XlsxProblemsAgainstLibrary(path, written), std::vector<std::string>{});
    }
  }
  platform::SetClock(std::nullopt);
}

}  // namespace
