/*
 * Runs ReadProtocolText on a thread of its own and queues the result to this object's thread,
 * where the generation number decides whether it is still wanted.
 */
#include "ui/protocol_text_loader.h"

#include <memory>

namespace kronvik {

ProtocolTextLoader::ProtocolTextLoader(QObject* parent) : QObject(parent) {}

ProtocolTextLoader::~ProtocolTextLoader() { Cancel(); }

void ProtocolTextLoader::Start(const QString& path) {
  Cancel();
  const int generation = m_generation;
  m_worker = std::jthread([this, path, generation](const std::stop_token& stop) {
    auto text = std::make_shared<ProtocolText>(ReadProtocolText(path, stop));
    if (stop.stop_requested()) return;
    QMetaObject::invokeMethod(
        this,
        [this, text, generation] {
          if (generation != m_generation) return;
          m_worker.join();
          emit Loaded(text);
        },
        Qt::QueuedConnection);
  });
}

void ProtocolTextLoader::Cancel() {
  // A result already queued can't be stopped any more; the new number makes its call return
  // without emitting.
  ++m_generation;
  m_worker.request_stop();
  if (m_worker.joinable()) m_worker.join();
}

}  // namespace kronvik
