// The mapping between the overall pages of a notification-form print and its print groups.
#include <algorithm>

#include "datastore/store/CVelmoraData.h"

void CVelmoraData::SumPrintGroupPages() const {
  if (!m_bPrintPagesStale) {
    return;
  }
  m_printGroupPageEnds.resize(m_printGroups.size());
  int total = 0;
  for (std::size_t group = 0; group < m_printGroups.size(); ++group) {
    total += std::max(0, m_printGroups[group].m_nPages);
    m_printGroupPageEnds[group] = total;
  }
  m_bPrintPagesStale = false;
}

int CVelmoraData::GetGroupFirstPage(int group) const {
  std::lock_guard lock(m_lock);
  if (group < 0 || static_cast<std::size_t>(group) >= m_printGroups.size()) {
    return -1;
  }
  SumPrintGroupPages();
  return group == 0 ? 0 : m_printGroupPageEnds[static_cast<std::size_t>(group) - 1];
}

int CVelmoraData::GetGroupOfPage(int page) const {
  std::lock_guard lock(m_lock);
  SumPrintGroupPages();
  if (page < 1 || m_printGroupPageEnds.empty() || page > m_printGroupPageEnds.back()) {
    return -1;
  }
  // The first group whose last page is the page or beyond it.
  const auto found =
      std::lower_bound(m_printGroupPageEnds.begin(), m_printGroupPageEnds.end(), page);
  return static_cast<int>(found - m_printGroupPageEnds.begin());
}

int CVelmoraData::GetPageInGroup(int page) const {
  std::lock_guard lock(m_lock);
  const int group = GetGroupOfPage(page);
  return group < 0 ? 0 : page - GetGroupFirstPage(group);
}
