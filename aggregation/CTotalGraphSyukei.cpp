/*
 * Binds the prefecture or city table of the condition's area level, or none for any other level,
 * and titles the graph with the area's name from that table or with the whole-country text.
 */
#include "aggregation/CTotalGraphSyukei.h"

#include "datastore/conditions/CSyukeiItem.h"

void CTotalGraphSyukei::BindAreaMaster(const CSyukeiItem& condition) {
  switch (condition.m_nArea) {
    case AREA_PREFECTURE:
      m_pAreaMaster = &condition.m_mstPref;
      break;
    case AREA_CITY:
      m_pAreaMaster = &condition.m_mstCity;
      break;
    default:
      m_pAreaMaster = nullptr;
      break;
  }
}

std::string CTotalGraphSyukei::GetTitle() const {
  if (m_pAreaMaster == nullptr) {
    return "全国(全データ)";
  }
  return std::string(m_pAreaMaster->CellView(1, m_nAreaCode));
}
