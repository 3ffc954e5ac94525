#pragma once
// The check the result windows run on the two titles that go into the names of their files.
#include <string>
#include <string_view>

// The message for the first title that a file name cannot hold (one of \ / : * ? " < > |,
// trail bytes of double-byte characters not counted): "タイトル1に…" or "タイトル2に…";
// empty when both can stand in a file name.
std::string CheckFileNameTitles(std::string_view title1, std::string_view title2);
