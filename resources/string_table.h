#pragma once
// The program's string table: texts looked up by the program's string numbers, as cp932.
// Numbers that the windows read as numbers (column widths, alignments) are texts too and are
// turned into numbers by the reader. Toolkit-free.
#include <string_view>

// The text of string `id`; empty when the table has no such string.
std::string_view LoadResourceString(int id);

// String numbers of the data pages' lists: column titles, widths in pixels and alignments
// (0 left, 1 right), one string per column from the first number up.
enum EListColumnStrings : int {
  IDS_MATTER_LIST_TITLE = 59500,     // row list, 16 columns
  IDS_MATTER_LIST_WIDTH = 59530,
  IDS_MATTER_LIST_ALIGN = 59560,
  IDS_JIGYOSYO_LIST_TITLE = 59600,   // facility list, 12 columns
  IDS_JIGYOSYO_LIST_WIDTH = 59612,
  IDS_JIGYOSYO_LIST_ALIGN = 59624,
};

// The main window's title.
constexpr int IDS_MAIN_TITLE = 60001;

// The platform's message for a command that could not be carried out.
constexpr int IDS_COMMAND_FAILED = 61705;

// The refusal of an xlsx export with a file of more lines than an xlsx sheet holds.
constexpr int IDS_XLSX_SHEET_ROWS = 61710;
