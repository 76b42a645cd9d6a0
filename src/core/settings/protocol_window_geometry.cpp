/*
 * Loads and saves the place and size of one window through a settings store that is opened and
 * closed within each call. A reader or writer carries the first failure through the four values,
 * so the steps need no checks between them, and its message is turned into English text at the
 * end.
 */
#include "core/settings/protocol_window_geometry.h"

#include "core/settings/settings_reader.h"
#include "core/settings/settings_writer.h"

namespace kronvik {
namespace {

// The protocol window takes these messages as text.
std::string TextOf(const std::optional<UserMessage>& message) {
  return message ? message->English() : std::string();
}

constexpr std::string_view kLeftP = "LeftP";
constexpr std::string_view kTopP = "TopP";
constexpr std::string_view kWidthP = "WidthP";
constexpr std::string_view kHeightP = "HeightP";

}  // namespace

LoadedProtocolWindowGeometry LoadProtocolWindowGeometry(SettingsStore& store) {
  LoadedProtocolWindowGeometry loaded;
  if (!store.Open(false)) return loaded;
  SettingsReader read(store);
  ProtocolWindowGeometry& geometry = loaded.geometry;
  // After a failed read the later ones give nothing, so value_or keeps the defaults: with "WidthP"
  // missing, left and top come from the store while width stays 287 and height 393.
  geometry.left = read.Integer(kLeftP).value_or(geometry.left);
  geometry.top = read.Integer(kTopP).value_or(geometry.top);
  geometry.width = read.Integer(kWidthP).value_or(geometry.width);
  geometry.height = read.Integer(kHeightP).value_or(geometry.height);
  loaded.error = TextOf(read.Error());
  store.Close();
  return loaded;
}

std::string SaveProtocolWindowGeometry(SettingsStore& store,
                                       const ProtocolWindowGeometry& geometry) {
  // A store that cannot be opened or made takes not even the first value.
  if (!store.Open(true)) return TextOf(SetFailure(kLeftP));
  SettingsWriter write(store);
  write.Integer(kLeftP, geometry.left);
  write.Integer(kTopP, geometry.top);
  write.Integer(kWidthP, geometry.width);
  write.Integer(kHeightP, geometry.height);
  store.Close();
  // The writer keeps the message itself, so it can still be asked after the store is closed.
  return TextOf(write.Error());
}

}  // namespace kronvik
