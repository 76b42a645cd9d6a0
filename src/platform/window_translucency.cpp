#include "platform/window_translucency.h"

#include <QWidget>

#include "core/look/translucency_alpha.h"
#include "platform/window_alpha_effect.h"
#include "platform/x11/display_server.h"
#include "platform/x11/window_opacity.h"

namespace kronvik {
namespace {

// The window's effect changes every pixel, but an update of the window alone does not repaint
// the opaque controls that cover it.
void RepaintWholly(QWidget* window) {
  window->update();
  for (QWidget* child : window->findChildren<QWidget*>()) child->update();
}

}  // namespace

WindowTranslucency::WindowTranslucency(QWidget* owner) : QObject(owner), m_owner(owner) {}

void WindowTranslucency::Opaque() {
  if (!m_owner || !m_owner->isWindow()) return;
  if (m_owner->graphicsEffect()) {
    m_owner->setGraphicsEffect(nullptr);
    RepaintWholly(m_owner);
  }
  RemoveWindowAlpha(m_owner);
}

void WindowTranslucency::Transparent() {
  const auto alpha = TranslucencyAlpha(m_percent, m_auto_opaque);
  if (!alpha) return Opaque();
  if (!m_owner || !m_owner->isWindow()) return;
  if (!CompositorShowsAlpha(*m_owner)) return SetWindowAlpha(m_owner, *alpha);
  // A compositor may ignore the opacity property, as Wayland's do for XWayland windows, but
  // shows the pixels' alpha: the window paints itself translucent instead.
  RemoveWindowAlpha(m_owner);
  m_owner->setGraphicsEffect(new WindowAlphaEffect(m_owner, *alpha / 255.0));
  RepaintWholly(m_owner);
}

}  // namespace kronvik
