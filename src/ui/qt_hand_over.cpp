/*
 * Turns a wake-up from the core's hand-over into a queued ServePending on the receiver's thread.
 */
#include "ui/qt_hand_over.h"

#include <QMetaObject>

namespace kronvik {

QtHandOver::QtHandOver()
    : m_hand_over([this] {
        QMetaObject::invokeMethod(
            &m_receiver, [this] { m_hand_over.ServePending(); }, Qt::QueuedConnection);
      }) {}

}  // namespace kronvik
