#pragma once
// What a marking of records for output selected: facilities (main-sheet records), attachment
// records and industry lines, each counted once.
struct CMarkCounts {
  int plants = 0;
  int matters = 0;
  int industries = 0;
};
