#pragma once
// The week as the solver sees it: 36 slot positions on a 6 x 6 grid, which of them can hold
// lessons, each day's slots, and the pairs of slots a double period may take.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zarumo::solver {

constexpr int kSlotPositions = 36;

struct TSlot {
  std::string id;
  int day = 0;
  int period = 0;
  int position = 0;
};

// Days 1..6 (outer) by periods 1..6 (inner), named "d<day>p<period>".
std::vector<TSlot> StandardWeek();

// Periods 1..4 are the morning, 5 and 6 the afternoon; 4 and 5 lie in different halves.
bool IsMorningPeriod(int period);
bool SameHalfDay(int periodA, int periodB);

struct TWeek {
  std::vector<TSlot> slots;                      // indexed by position
  std::vector<int> usable;                       // positions that may hold lessons, ascending
  std::vector<bool> isUsable;                    // by position
  std::map<int, std::vector<int>> usableByDay;   // day -> usable positions sorted by period
  std::vector<std::pair<int, int>> doublePairs;  // (first, second) positions of double periods
};

// slots: 36 records; fillable: by position.
TWeek BuildWeek(const std::vector<TSlot>& slots, const std::vector<bool>& fillable);

}  // namespace zarumo::solver
