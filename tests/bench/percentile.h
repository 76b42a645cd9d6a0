#pragma once

#include <algorithm>
#include <vector>

namespace kronvik::bench {

// The sample `fraction` of the way up the sorted samples (0.5: the median); 0 with none.
inline double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const auto at = samples.begin() + static_cast<long>(fraction * (samples.size() - 1));
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

}  // namespace kronvik::bench
