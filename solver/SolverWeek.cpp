/*
 * Builds the standard 6×6 slot grid and, from the fillable flags, the solver's view of usable
 * positions, both overall and per day, along with the consecutive pairs a double period may take.
 */
#include "solver/SolverWeek.h"

#include <algorithm>
#include <cstdint>

namespace zarumo::solver {

std::vector<TSlot> StandardWeek() {
  std::vector<TSlot> week;
  // Positions run 0..35 day by day, so d2p1 is position 6.
  for (int day = 1; day <= 6; ++day)
    for (int period = 1; period <= 6; ++period)
      week.push_back({"d" + std::to_string(day) + "p" + std::to_string(period), day, period,
                      static_cast<int>(week.size())});
  return week;
}

bool IsMorningPeriod(int period) {
  return period >= 1 && period <= 4;
}

bool SameHalfDay(int periodA, int periodB) {
  // Compares only against 4, so 5 and 6 share a half and 4 and 5 do not.
  return (periodA <= 4) == (periodB <= 4);
}

// fillable is read by slot position, so it needs an entry for every position.
TWeek BuildWeek(const std::vector<TSlot>& slots, const std::vector<bool>& fillable) {
  TWeek week;
  week.slots = slots;
  week.isUsable.assign(slots.size(), false);
  for (const TSlot& s : slots) {
    // Saturday has four periods; its periods 5 and 6 exist only to keep the grid square.
    const bool usable = fillable[s.position] && !(s.day == 6 && s.period >= 5);
    if (!usable) continue;
    week.isUsable[s.position] = true;
    week.usable.push_back(s.position);
    week.usableByDay[s.day].push_back(s.position);
  }
  for (auto& [day, positions] : week.usableByDay) {
    // Sorting by period makes list neighbours the candidate pairs; a stable sort keeps equal
    // periods in position order.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](int a, int b) { return slots[a].period < slots[b].period; });
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
      const TSlot& first = slots[positions[i]];
      const TSlot& second = slots[positions[i + 1]];
      // A double period never spans the lunch break between periods 4 and 5.
      if (int64_t{second.period} == int64_t{first.period} + 1 && first.period != 4)
        week.doublePairs.emplace_back(first.position, second.position);
    }
  }
  return week;
}

}  // namespace zarumo::solver
