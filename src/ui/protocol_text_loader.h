#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

#include "ui/protocol_text_file.h"

namespace kronvik {

// Reads the protocol file on a worker thread, so that a file of any size leaves the interface
// running; the text arrives on the thread this object lives in, for the receiver to take.
class ProtocolTextLoader : public QObject {
  Q_OBJECT

 public:
  explicit ProtocolTextLoader(QObject* parent = nullptr);
  ~ProtocolTextLoader() override;

  // Stops a reading under way and starts reading the file at path.
  void Start(const QString& path);
  // Stops a reading under way, whose Loaded then never comes.
  void Cancel();

 signals:
  void Loaded(const std::shared_ptr<kronvik::ProtocolText>& text);

 private:
  std::jthread m_worker;
  // Tells a late result of a cancelled reading from the current one's.
  int m_generation = 0;
};

}  // namespace kronvik
