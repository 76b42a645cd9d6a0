#pragma once

#include <QObject>

class QSocketNotifier;

namespace kronvik {

// Turns SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C, a closed terminal) into a Qt signal on
// the interface thread, so the program can end the normal way and save. Created before the first
// window or box, since a signal may come while any of them is open.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  // A signal came (and received() was emitted).
  bool Arrived() const { return m_received; }

 signals:
  void Received();

 private:
  void Drain();

  int m_fds[2] = {-1, -1};
  QSocketNotifier* m_notifier = nullptr;
  bool m_received = false;
};

}  // namespace kronvik
