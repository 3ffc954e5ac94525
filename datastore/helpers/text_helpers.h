#pragma once
// Small text decisions shared by every part of the program: where a line breaks to fit a cell,
// where text goes into a comma or TAB line, how long texts are cut. Text is cp932 bytes; every
// cut falls on a character boundary found by walking from the start of the text.
#include <string>
#include <string_view>

namespace platform {
class DrawingContext;
}

// Cuts `text` to the longest prefix of whole characters that fits `width` (logical units of
// `context`) and puts the remainder into `rest`; returns true when it cut. When the text fits,
// `rest` becomes empty and the result is false. When not even the first character fits, the
// text becomes its first character and the remainder goes to `rest`, so that no text is lost.
bool SplitTextByWidth(platform::DrawingContext& context, int width, std::string& text,
                      std::string& rest);

// Moves to (x1, y1) and draws a line to (x2, y2) with the current pen.
void DrawLine(platform::DrawingContext& context, int x1, int y1, int x2, int y2);

// Position (from 0) of the n-th occurrence (n from 1) of the single-byte character `character`,
// trail bytes of double-byte characters not counted; -1 when there are fewer than n.
int FindNthChar(std::string_view text, char character, int n);

// Inserts `text` right after the n-th comma (or TAB) of `line`; leaves the line unchanged when
// it has fewer than n.
void InsertAfterNthComma(std::string& line, std::string_view text, int n);
void InsertAfterNthTab(std::string& line, std::string_view text, int n);

// The first `count` bytes of `text` (all of it when shorter), cut back to the last whole
// character so that no lone lead byte remains.
std::string LeftString(std::string_view text, int count);

// `text` padded on the left with blanks to `width` bytes, as "%*s" prints it; a longer text is
// not cut.
std::string RightAligned(std::string_view text, std::size_t width);

// LeftString(text, 250): the longest text a written cell or name part may hold.
std::string TruncateTo250(std::string_view text);
