#include "ui/translated_message.h"

#include <QCoreApplication>

namespace kronvik {

QString Translated(const UserMessage& message) {
  const QString text = QCoreApplication::translate(message.context, message.text);
  // In one pass, so an argument that holds a "%2" of its own stays as it is.
  QString translated;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    const bool placeholder = text[i] == '%' && next >= '1' && next <= '9';
    const auto index = static_cast<size_t>(next.unicode() - '1');
    if (placeholder && index < message.arguments.size()) {
      translated += QString::fromStdString(message.arguments[index]);
      ++i;
    } else {
      translated += text[i];
    }
  }
  return translated;
}

}  // namespace kronvik
