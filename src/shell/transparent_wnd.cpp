/*
 * Switches a window between translucent and opaque. SetPercent only stores the clamped value; the
 * owner changes when Transparent is called next.
 */
#include "shell/transparent_wnd.h"

#include <QWidget>
#include <algorithm>

#include "shell/layered_alpha.h"
#include "shell/window_opacity.h"

namespace kronvik {

TTransparentWnd::TTransparentWnd(QWidget* owner) : QObject(owner), m_owner(owner) {}

void TTransparentWnd::SetPercent(int percent) { m_percent = std::clamp(percent, 0, 100); }

void TTransparentWnd::Opaque() { OpaqueWindow(m_owner); }

void TTransparentWnd::Transparent() { TransparentWindow(m_owner, m_percent); }

void TTransparentWnd::TransparentWindow(QWidget* window, int percentage) const {
  // Child widgets and null are ignored, as the opacity belongs to a top-level window.
  if (!window || !window->isWindow()) return;
  // No alpha value means the translucency is removed, not set to full opacity.
  if (const auto alpha = LayeredAlpha(percentage, m_auto_opaque)) {
    SetWindowAlpha(window, *alpha);
  } else {
    OpaqueWindow(window);
  }
}

void TTransparentWnd::OpaqueWindow(QWidget* window) {
  if (window && window->isWindow()) RemoveWindowAlpha(window);
}

}  // namespace kronvik
