/*
 * Turns the locale's language list into candidate names, picks the first with a built-in .qm file
 * and installs that translation, then Qt's own for the same language.
 */
#include "ui/program_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace kronvik {
namespace {

constexpr char kProgramFolder[] = ":/i18n";

QString ProgramFile(const QString& language) {
  return QString("%1/kronvik_%2.qm").arg(kProgramFolder, language);
}

}  // namespace

QStringList ReadingLanguages(const QLocale& locale) {
  QStringList languages;
  for (QString language : locale.uiLanguages()) {
    // uiLanguages gives "de-DE", while the .qm names are built with an underscore.
    language.replace('-', '_');
    const QString base = language.section('_', 0, 0);
    // Stops instead of skipping: with "de-DE", "en-US", "fr-FR" the result is "de_DE", "de", and
    // French is not offered.
    if (base == QLatin1String("en") || base == QLatin1String("C")) break;
    for (const QString& name : {language, base})
      if (!languages.contains(name)) languages << name;
  }
  return languages;
}

QString ProgramLanguage(const QLocale& locale) {
  for (const QString& language : ReadingLanguages(locale))
    if (QFile::exists(ProgramFile(language))) return language;
  return {};
}

ProgramTranslations::ProgramTranslations(const QLocale& locale)
    : m_language(ProgramLanguage(locale)) {
  if (m_language.isEmpty() || !m_program.load(ProgramFile(m_language))) return;
  QCoreApplication::installTranslator(&m_program);
  // Without a matching qtbase file the program's translation stays installed alone. Each
  // QTranslator removes itself from the application when destroyed.
  if (m_qt.load("qtbase_" + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&m_qt);
}

}  // namespace kronvik
