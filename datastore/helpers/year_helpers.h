#pragma once
// The data-year eras that select the layouts of the basic files and the substance numbering.

// A data year the program can stand for: the register begins in 2001, and a year beyond 2100
// is a damaged main sheet rather than data.
inline constexpr int kFirstDataYear = 2001;
inline constexpr int kLastDataYear = 2100;
bool IsPlausibleDataYear(int year);

// From 2010: the 41-column attachment file and the substance numbering of 2010.
bool IsYearFrom2010(int year);

// After 2022: the 23-column main sheet with the corporate number and the numbering of 2023.
bool IsYearFrom2023(int year);

// True when `record` (position from 0 in the year's substance table "chem_%d.csv", not a
// substance number) is the dioxins record of the year's era.
bool IsDioxinSubstance(int year, int record);
