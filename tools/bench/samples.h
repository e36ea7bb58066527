/*
 * Gathers figures in arrival order and answers each question of rank from a partly sorted copy, so
 * `values` keeps its order; with no figures the answers are 0.
 */
#pragma once

#include <algorithm>
#include <vector>

// Figures of one kind, gathered over frames or over repeats.
struct Samples {
  std::vector<double> values;

  void Add(double value) { values.push_back(value); }
  bool empty() const { return values.empty(); }
  double median() const { return Rank(values.size() / 2); }
  double least() const { return Rank(0); }
  double most() const { return values.empty() ? 0 : Rank(values.size() - 1); }
  // The rank rounds down: ten values at 99 percent give 9 * 99 / 100 = 8, the second largest.
  double Percentile(int percent) const { return values.empty() ? 0 : Rank((values.size() - 1) * percent / 100); }

 private:
  double Rank(std::size_t rank) const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::ranges::nth_element(sorted, sorted.begin() + rank);
    return sorted[rank];
  }
};
