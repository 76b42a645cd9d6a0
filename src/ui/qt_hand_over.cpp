#include "ui/qt_hand_over.h"

#include <QMetaObject>

namespace kronvik {

QtHandOver::QtHandOver()
    : m_handOver([this] {
        QMetaObject::invokeMethod(
            &m_receiver, [this] { m_handOver.ServePending(); }, Qt::QueuedConnection);
      }) {}

}  // namespace kronvik
