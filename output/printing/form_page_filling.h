#pragma once
// Which part of a facility's notification form goes on which of its pages. A facility's
// further industries (the main industry not counted) fill 16 lines on its first page and 29
// on each further page; its substance blocks fill the room below them: 4 on a first page
// without industry lines, 9 on a further page without them, fewer below industry lines.
// Toolkit-free.

// How many lines or blocks a page carries, and how many the pages before it carried.
struct FormPageShare {
  int count = 0;
  int before = 0;
};

// The further-industry lines of page `page` (1-based, within the facility) of a facility
// with `industryLines` of them.
FormPageShare GetFormLinesOfPage(int industryLines, int page);

// The substance blocks that fit on page `page` (1-based) below `lines` industry lines.
int GetFormBlockCapacity(int page, int lines);

// The substance blocks of page `page` of a facility with `substances` printed substances and
// `industryLines` further industries; count 0 when the page carries none.
FormPageShare GetFormBlocksOfPage(int substances, int industryLines, int page);

// The pages of a facility's form: as many as the rule above needs for all its industry lines
// and substance blocks, and at least one.
int CountFormPages(int substances, int industryLines);
