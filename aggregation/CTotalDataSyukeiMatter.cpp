/*
 * Builds the substance kind, which names its items from the condition's substance table. Value
 * formatting is overridden so that a dioxin cell's mg-TEQ amount counts as kilograms in a 合計 of
 * kilograms. Item labels come from the condition's number formatting, and in one-file CSV output
 * the whole country is opened with an empty line.
 */
#include "aggregation/CTotalDataSyukeiMatter.h"

#include "datastore/conditions/CSyukeiItem.h"
#include "datastore/helpers/number_helpers.h"
#include "datastore/helpers/text_helpers.h"

void CTotalDataSyukeiMatter::Create(int rows, int cols) {
  CTotalDataSyukei::Create(rows, cols);
  if (m_pItem != nullptr) {
    NameAreasAndItems(m_pItem->m_mstChem);
  }
}

void CTotalDataSyukeiMatter::AddAreaRecords(int area, const std::string& areaName,
                                            std::vector<Record>& records) const {
  (void)areaName;
  AddItemRecords(area, records);
}

double CTotalDataSyukeiMatter::FormatValue(int row, int col, double value,
                                           Record& record) const {
  // Rounding at one decimal again leaves a rounded amount as it is, so the text is that of
  // the amount the total adds.
  const double rounded = RoundHalfUp(value, -1);
  record.push_back(FormatRoundNumber(rounded, false));
  return InTotalUnit(Cell(row, col), rounded);
}

double CTotalDataSyukeiMatter::InTotalUnit(const CSyukeiCell& cell, double amount) const {
  // A unit of "(mg-TEQ)" means every amount in the table is already in mg-TEQ, so nothing is
  // converted.
  const bool milligrams = cell.nUnitFlag != 0 && m_strUnit != "(mg-TEQ)";
  return milligrams ? amount * 0.000001 : amount;
}

std::string CTotalDataSyukeiMatter::GetCsvAreaLine(int area, const std::string& areaName) const {
  // The whole country has record -1 and gets an empty line instead of its name.
  return GetAreaRecord(area) < 0 ? std::string() : areaName;
}

std::string CTotalDataSyukeiMatter::GetItemLabel(const CSyukeiCell& cell) const {
  if (m_pItem == nullptr) {
    return {};
  }
  std::string number;
  m_pItem->m_search.FormatNumber(m_nYear, m_pItem->m_mstChem.CellView(0, cell.nMasterRecord),
                                 number);
  return number + " " + TruncateTo250(m_pItem->m_mstChem.CellView(1, cell.nMasterRecord));
}
