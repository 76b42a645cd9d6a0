#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kronvik {

// The languages the user reads, best first, as "de_DE" and then "de", ending before English,
// the language the program is written in: a user who puts English first reads it in English.
QStringList ReadingLanguages(const QLocale& locale);

// The first of the user's reading languages the program is translated into, as "de"; empty
// for English. The help page is looked for in it too.
QString ProgramLanguage(const QLocale& locale = QLocale::system());

// The program in the user's language: its own translation (built into the program, ":/i18n")
// and Qt's for the same language (the buttons of the file, colour and message dialogs, the
// names of keys), installed while this lives. English needs none.
class ProgramTranslations {
 public:
  explicit ProgramTranslations(const QLocale& locale = QLocale::system());

  // The language loaded, as "de"; empty for English.
  const QString& Language() const { return m_language; }

 private:
  QTranslator m_program;
  QTranslator m_qt;
  QString m_language;
};

}  // namespace kronvik
