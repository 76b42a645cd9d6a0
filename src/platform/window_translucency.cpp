#include "platform/window_translucency.h"

#include <QWidget>

#include "core/look/translucency_alpha.h"
#include "platform/x11/window_opacity.h"

namespace kronvik {

WindowTranslucency::WindowTranslucency(QWidget* owner) : QObject(owner), m_owner(owner) {}

void WindowTranslucency::Opaque() {
  if (m_owner && m_owner->isWindow()) RemoveWindowAlpha(m_owner);
}

void WindowTranslucency::Transparent() {
  const auto alpha = TranslucencyAlpha(m_percent, m_auto_opaque);
  if (!alpha) return Opaque();
  if (m_owner && m_owner->isWindow()) SetWindowAlpha(m_owner, *alpha);
}

}  // namespace kronvik
