/*
 * Builds runs from events in four steps: the constructor collects the marks and opens a run for
 * each start in time order, finishes close runs, splits are hung on them, and Result settles what
 * is still open. The order matters: Split looks at the finish a run has already been given, and
 * Result sorts the runs and gives them away, so it comes last and once.
 */
#include "core/course/course_pairing.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace kronvik {
namespace {

// Equal times are ordered by station and number, so the same events give the same pairs however
// they arrived.
bool Earlier(const CourseEvent& a, const CourseEvent& b) {
  return a.utc_ns != b.utc_ns ? a.utc_ns < b.utc_ns : a.id < b.id;
}

std::vector<CourseEvent> OfKind(const std::vector<CourseEvent>& events, CourseEventKind kind) {
  std::vector<CourseEvent> found;
  for (const CourseEvent& event : events)
    if (event.kind == kind) found.push_back(event);
  std::sort(found.begin(), found.end(), Earlier);
  return found;
}

class Pairing {
 public:
  Pairing(const std::vector<CourseEvent>& events, int64_t max_course_ns)
      : m_max_course_ns(max_course_ns) {
    for (const CourseEvent& event : events)
      if (event.kind == CourseEventKind::kDidNotFinish) m_marked.insert(event.target);
    for (CourseEvent& start : OfKind(events, CourseEventKind::kStart)) {
      CourseRun run;
      run.start = std::move(start);
      m_runs.push_back(std::move(run));
    }
    m_open.assign(m_runs.size(), true);
  }

  // With a limit of 60 s, starts at 10 s and 20 s and a finish at 75 s, the first start is 65 s
  // old and is closed as timed out; the second is 55 s old and gets the finish. Closed runs are
  // passed over by later finishes.
  void Finish(const CourseEvent& finish) {
    for (size_t i = 0; i < m_runs.size(); ++i) {
      if (!m_open[i]) continue;
      CourseRun& run = m_runs[i];
      if (run.start->utc_ns > finish.utc_ns) break;  // the later starts lie after it too
      if (m_marked.contains(run.start->id)) {
        Close(i, CourseRunState::kDidNotFinish);
      } else if (TimedOut(*run.start, finish.utc_ns)) {
        Close(i, CourseRunState::kDidNotFinish);
        run.timed_out = true;
      } else {
        run.finish = finish;
        Close(i, CourseRunState::kFinished);
        return;
      }
    }
    CourseRun alone;
    alone.state = CourseRunState::kNoStart;
    alone.finish = finish;
    m_runs.push_back(std::move(alone));
    // Closed from the beginning: the loop above skips closed runs before it reads their start, and
    // this one has none.
    m_open.push_back(false);
  }

  // A split goes to the oldest start before it that this station has not split yet and that
  // was still on the course then.
  void Split(const CourseEvent& split) {
    std::set<size_t>& taken = m_split_by[split.id.station];
    for (size_t i = 0; i < m_runs.size(); ++i) {
      CourseRun& run = m_runs[i];
      if (!run.start || taken.contains(i) || m_marked.contains(run.start->id)) continue;
      if (run.start->utc_ns > split.utc_ns) return;
      if (TimedOut(*run.start, split.utc_ns)) continue;
      // The run was over before this split was taken, so the split belongs to a later start; a
      // split at the very time of the finish still fits.
      if (run.finish && run.finish->utc_ns < split.utc_ns) continue;
      run.splits.push_back(split);
      taken.insert(i);
      return;
    }
  }

  std::vector<CourseRun> Result(int64_t now_ns) {
    for (size_t i = 0; i < m_runs.size(); ++i) {
      if (!m_open[i] || !m_runs[i].start) continue;
      const CourseEvent& start = *m_runs[i].start;
      if (m_marked.contains(start.id)) {
        m_runs[i].state = CourseRunState::kDidNotFinish;
      } else if (TimedOut(start, now_ns)) {
        m_runs[i].state = CourseRunState::kDidNotFinish;
        m_runs[i].timed_out = true;
      }
    }
    std::stable_sort(m_runs.begin(), m_runs.end(), [](const CourseRun& a, const CourseRun& b) {
      return Earlier(a.start ? *a.start : *a.finish, b.start ? *b.start : *b.finish);
    });
    return std::move(m_runs);
  }

 private:
  bool TimedOut(const CourseEvent& start, int64_t at_ns) const {
    // A start exactly as old as the limit is still on the course, and a limit of 0 switches the
    // check off.
    return m_max_course_ns > 0 && at_ns - start.utc_ns > m_max_course_ns;
  }
  void Close(size_t run, CourseRunState state) {
    m_runs[run].state = state;
    m_open[run] = false;
  }

  int64_t m_max_course_ns = 0;
  std::set<EventId> m_marked;
  std::vector<CourseRun> m_runs;
  // Parallel to m_runs, true while a start waits for its outcome. Each run added needs an entry
  // here, and the indices match only until Result sorts the runs.
  std::vector<bool> m_open;
  // For each station the indices of the runs it has split already, so that it gives a run no more
  // than one split.
  std::map<std::string, std::set<size_t>> m_split_by;
};

}  // namespace

std::vector<CourseRun> PairCourse(const std::vector<CourseEvent>& events, int64_t max_course_ns,
                                  int64_t now_ns) {
  Pairing pairing(events, max_course_ns);
  for (const CourseEvent& finish : OfKind(events, CourseEventKind::kFinish)) pairing.Finish(finish);
  for (const CourseEvent& split : OfKind(events, CourseEventKind::kSplit)) pairing.Split(split);
  return pairing.Result(now_ns);
}

}  // namespace kronvik
