#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>

#include "core/text/text_lines.h"

namespace kronvik {

// Finds a string in a text in slices of about a megabyte, one per turn of the event loop, so
// that no step holds the interface long whatever the text's size. It looks from a place to the
// text's end (or back to its start) and then on from the other end, and ends with Found or
// NotFound. The text must not change meanwhile: a change calls for Stop.
class TextFinder : public QObject {
  Q_OBJECT

 public:
  explicit TextFinder(QObject* parent = nullptr);

  // Looks for needle in lines starting at from, forward or backward.
  void Start(const TextLines& lines, const QString& needle, Qt::CaseSensitivity sensitivity,
             std::size_t from, bool forward);
  void Stop();
  bool Running() const { return m_timer.isActive(); }

 signals:
  // The bytes from..to hold what was looked for; wrapped: found after the search went round the
  // text's end.
  void Found(std::size_t from, std::size_t to, bool wrapped);
  void NotFound();

 private:
  // Looks through the next slice.
  void Step();
  // The first character boundary at or after offset.
  std::size_t Boundary(std::size_t offset) const;
  // Looks for the needle starting in from..to; the place it starts, or none.
  std::optional<std::size_t> Look(std::size_t from, std::size_t to) const;
  void Finish(std::optional<std::size_t> found);

  const TextLines* m_lines = nullptr;
  QString m_needle;
  Qt::CaseSensitivity m_sensitivity = Qt::CaseSensitive;
  bool m_forward = true;
  // Where the search began, where the next slice starts (forward) or ends (backward), and
  // whether it went round the end already.
  std::size_t m_origin = 0;
  std::size_t m_next = 0;
  bool m_wrapped = false;
  QTimer m_timer;
};

}  // namespace kronvik
