#pragma once

namespace kronvik {

// The desktop portal's names on the session bus (xdg-desktop-portal).
inline constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
inline constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
// Every portal call that answers later returns the path of an object with this interface.
inline constexpr char kPortalRequestInterface[] = "org.freedesktop.portal.Request";

}  // namespace kronvik
