#include "ui/run_serving_events.h"

#include <QEventLoop>
#include <QMetaObject>

#include <thread>

namespace kronvik {

void RunServingEvents(const std::function<void()>& work) {
  QEventLoop loop;
  std::thread worker([&work, &loop] {
    work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // Ends early when the program's end ends every loop; the join then waits for work alone.
  loop.exec();
  worker.join();
}

}  // namespace kronvik
