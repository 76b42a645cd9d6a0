#pragma once

#include <QObject>

class QSocketNotifier;

namespace kronvik {

// Turns SIGTERM and SIGINT (logout, kill, Ctrl+C in a terminal) into a Qt signal on the
// interface thread, so the program can close its main window the normal way and save.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void received();

 private:
  void Drain();

  int m_fds[2] = {-1, -1};
  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace kronvik
