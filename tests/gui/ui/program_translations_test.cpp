/*
 * Checks which language the program picks for a locale and that its texts follow. The choice is
 * tested by itself through a table, then translation objects are created and texts looked up
 * through QCoreApplication, whose installed translators are shared by the whole process.
 */
#include <QCoreApplication>
#include <QtTest>

#include "ui/program_translations.h"

namespace kronvik {

class ProgramTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty language stands for English, whose texts are those in the source and need no
  // translation. Regions fall back to their language: de_AT gives de.
  void theProgramSpeaksTheFirstLanguageItKnowsUpToEnglish_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de";
    QTest::newRow("Canadian French") << "fr_CA"
                                     << "fr";
    QTest::newRow("Mexican Spanish") << "es_MX"
                                     << "es";
    QTest::newRow("English") << "en_GB"
                             << "";
    QTest::newRow("a language without a translation") << "ja_JP"
                                                      << "";
    QTest::newRow("the C locale") << "C"
                                  << "";
  }

  void theProgramSpeaksTheFirstLanguageItKnowsUpToEnglish() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(ProgramLanguage(QLocale(locale)), language);
  }

  void itsOwnTextsAndQtsSpeakTheLanguage() {
    {
      // The translations last as long as this object. The inner block ends it, so "Exit" reads
      // "Beenden" inside and "Exit" again after it.
      const ProgramTranslations german(QLocale("de_DE"));
      QCOMPARE(german.Language(), QString("de"));
      QCOMPARE(QCoreApplication::translate("MainMenu", "Exit"), QString("Beenden"));
      // Qt's own: the names of keys beside the menu items, the dialogs' buttons.
      QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), QString("Strg"));
    }
    QCOMPARE(QCoreApplication::translate("MainMenu", "Exit"), QString("Exit"));
    const ProgramTranslations english(QLocale("en_US"));
    // Creating the object for English must succeed and leave the texts as they are.
    QVERIFY(english.Language().isEmpty());
    QCOMPARE(QCoreApplication::translate("MainMenu", "Exit"), QString("Exit"));
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::ProgramTranslationsTest)
#include "program_translations_test.moc"
