/*
 * Keeps an ended flag per range and the lowest range not yet ended; End moves that mark past every
 * consecutive ended range and wakes all waiters, whose conditions compare their own range against
 * the mark.
 */
#include "platform/range_window.h"

namespace platform {

RangeWindow::RangeWindow(std::size_t ranges, std::size_t mostAhead)
    : m_ended(ranges, 0), m_mostAhead(mostAhead) {}

void RangeWindow::WaitToBegin(std::size_t range) {
  std::unique_lock lock(m_lock);
  m_rangeEnded.wait(lock, [&] { return range < m_firstNotEnded + m_mostAhead; });
}

void RangeWindow::WaitForTurn(std::size_t range) {
  std::unique_lock lock(m_lock);
  m_rangeEnded.wait(lock, [&] { return range <= m_firstNotEnded; });
}

void RangeWindow::End(std::size_t range,
                      const std::function<void(std::size_t firstNotEnded)>& moved) {
  {
    std::lock_guard lock(m_lock);
    m_ended[range] = 1;
    const std::size_t before = m_firstNotEnded;
    while (m_firstNotEnded < m_ended.size() && m_ended[m_firstNotEnded] != 0) {
      ++m_firstNotEnded;
    }
    if (m_firstNotEnded != before && moved) {
      moved(m_firstNotEnded);
    }
  }
  // Notified after the lock is released, so the woken threads can take it at once.
  m_rangeEnded.notify_all();
}

}  // namespace platform
