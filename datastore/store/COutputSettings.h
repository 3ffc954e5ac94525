#pragma once
// The request record of every file export of a data set and of every print. It travels by
// value: the export dialog or the print preparation fills a copy, the store keeps one, the
// view keeps one for the print in progress. A holder clears it by assigning COutputSettings{}.
#include <array>
#include <filesystem>

// m_nKind of a file export.
enum EOutputMode {
  OUTPUT_BASIC = 0,       // the three basic files with the unchanged lines of the marked records
  OUTPUT_MERGED = 1,      // one line per marked attachment record joined with its facility
  OUTPUT_STATISTICS = 2,  // one line per marked attachment record with the aggregation items
};

// m_nSelection: which records a checked row brings into the output.
enum EOutputSelection {
  OUTPUT_SELECT_NOTIFICATION = 0,  // every record of each facility that has a checked row
  OUTPUT_SELECT_CHECKED = 1,       // the checked rows only
};

enum EOutputOrder {
  OUTPUT_ORDER_KEY = 0,   // reference-number order
  OUTPUT_ORDER_LIST = 1,  // the order of the page's list
};

enum EOutputFormat {
  OUTPUT_FORMAT_TEXT = 0,  // cp932 text, ".txt"
  OUTPUT_FORMAT_XLSX = 1,  // xlsx workbook, ".xlsx"
};

// m_nKind of a print: the report printed. 2, 6 and 12 are preview kinds of the frame only
// and never stored in a record.
enum EPrintKind {
  PRINT_LIST_MATTER = 0,
  PRINT_FORM_JIGYOSYO = 1,
  PRINT_SYUKEI_TABLE = 2,
  PRINT_SYUKEI_TABLE_EXHAUST = 3,
  PRINT_SYUKEI_TABLE_INDUSTRY = 4,
  PRINT_SYUKEI_TABLE_MATTER = 5,
  PRINT_HIKAKU_TABLE = 6,
  PRINT_HIKAKU_TABLE_PAIR = 7,
  PRINT_HIKAKU_TABLE_AWAY = 8,
  PRINT_HIKAKU_TABLE_AWAY_MATTER = 9,
  PRINT_HIKAKU_TABLE_AWAY_EXHAUST = 10,
  PRINT_HIKAKU_TABLE_INCS = 11,
  PRINT_SYUKEI_GRAPH = 12,
  PRINT_SYUKEI_GRAPH_EXHAUST = 13,
  PRINT_SYUKEI_GRAPH_INDUSTRY = 14,
  PRINT_SYUKEI_GRAPH_MATTER = 15,
  PRINT_LIST_JIGYOSYO = 16,
  PRINT_HIKAKU_GRAPH = 17,
  PRINT_HIKAKU_TABLE_INCS_MATTER = 18,
};

struct COutputSettings {
  // Export: OUTPUT_BASIC [0] main sheet, [1] attachment, [2] industries (empty: not written);
  // OUTPUT_MERGED and OUTPUT_STATISTICS [0] the one file. Not read by prints.
  std::array<std::filesystem::path, 3> m_szPath;
  int m_nKind = 0;          // EOutputMode (export) or EPrintKind (print)
  int m_nSelection = 0;     // EOutputSelection (export, and the notification-form print)
  int m_nOrder = 0;         // EOutputOrder (export)
  int m_bHeader = 0;        // 1: header line(s) first (export)
  int m_nPlantCount = 0;    // main-sheet records marked
  int m_nMatterCount = 0;   // attachment records marked
  int m_nIndustryCount = 0; // industry lines marked
  int m_nPageCount = 0;     // print: the last page of the print job
  int m_nLinesPerPage = 0;  // result prints
  int m_nTotalLines = 0;    // some result prints
  int m_nPagesPerGroup = 0; // result prints: pages of one area, region or graph band
  int m_nDisplayCount = 0;  // result prints: items shown
  int m_nFormat = 0;        // EOutputFormat (export)
};
