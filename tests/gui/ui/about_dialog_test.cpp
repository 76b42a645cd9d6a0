/*
 * Checks the About box by its looks, its ways out and what its labels do when clicked. A test
 * builds a box from version, makers, mail and web texts, finds controls by object name and drives
 * them with simulated mouse and keys. Clicks on addresses end in a list of URLs owned by the test,
 * while signal spies count the close and help signals, so a test can tell the three outcomes
 * apart. Renaming a control in the box breaks these lookups.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "ui/about_dialog.h"

namespace kronvik {
namespace {

// The line break between the two makers must survive into the label, as the Makers row below
// expects.
const AboutDetails kWithAddresses{"2.6", "Ann Example\nBo Example", "team@example.org",
                                  "www.example.org"};
// Empty mail and web texts put the box into its other form: the mail controls are hidden and the
// web label leads to the help.
const AboutDetails kWithoutAddresses{"2.6", "Ann Example", "", ""};

// One solid colour lets a test recognise the icon by a single pixel. A function rather than a
// constant, because a QPixmap needs the application object, which does not exist yet when
// constants are set up.
QIcon RedIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::red);
  return QIcon(pixmap);
}

// A box whose addresses land in opened instead of on the desktop.
std::unique_ptr<AboutDialog> MakeAbout(const AboutDetails& details, QList<QUrl>& opened,
                                       QWidget* owner = nullptr) {
  // The callback keeps a reference to the list, so a test must declare the list before the box and
  // thereby destroy it after.
  return std::make_unique<AboutDialog>(
      details, RedIcon(), [&opened](const QUrl& url) { opened << url; }, owner);
}

// Ends the whole test program when the name is unknown, so callers can use the result without a
// null check. QVERIFY would not do here: on failure it returns without a value.
QLabel* Label(const AboutDialog& about, const char* name) {
  auto* label = about.findChild<QLabel*>(name);
  if (!label) qFatal("no label %s", name);
  return label;
}

}  // namespace

// QTest runs each private slot as a test; a slot ending in _data fills the table from which the
// slot of the same name is run once per row.
class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Places are relative to the control's parent widget, as geometry() and pos() report them.
  void controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // an empty size: only the position is fixed
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");
    // Not a wildcard: a label or button in such a row would be compared with "-" and fail. The
    // rows pass because their controls are plain frames, whose text is not looked at.
    const QString any = "-";
    QTest::newRow("IconFrame") << "IconFrame" << QRect(30, 2, 36, 36) << any << false;
    QTest::newRow("Icon") << "Icon" << QRect(1, 1, 32, 32) << "" << false;
    QTest::newRow("Title") << "Title" << QRect(80, 2, 90, 20) << "Kronvik" << false;
    QTest::newRow("Version") << "Version" << QRect(96, 24, 0, 0) << "Version 2.6" << false;
    QTest::newRow("Picture") << "Picture" << QRect(8, 40, 182, 114) << any << false;
    QTest::newRow("PictureImage") << "PictureImage" << QRect(4, 4, 173, 105) << "" << false;
    QTest::newRow("Makers") << "Makers" << QRect(16, 160, 56, 26) << "Ann Example\nBo Example"
                            << true;
    QTest::newRow("Mail") << "Mail" << QRect(96, 160, 95, 26) << "E-mail\nteam@example.org" << true;
    QTest::newRow("MailIcon") << "MailIcon" << QRect(24, 168, 0, 0) << "" << true;
    QTest::newRow("Divider") << "Divider" << QRect(8, 192, 185, 3) << any << false;
    QTest::newRow("Web") << "Web" << QRect(24, 200, 141, 16) << "www.example.org" << true;
    QTest::newRow("OkButton") << "OkButton" << QRect(64, 224, 65, 25) << "OK" << false;
  }

  void controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, link);
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithAddresses, opened);
    // Children count as visible only once their window is shown, so this must come before the
    // checks.
    about->show();

    auto* control = about->findChild<QWidget*>(name);
    QVERIFY(control);
    QVERIFY(control->isVisible());
    // For example, Version has the size 0 x 0, so only its position (96, 24) is compared.
    if (place.isEmpty()) {
      QCOMPARE(control->pos(), place.topLeft());
    } else {
      QCOMPARE(control->geometry(), place);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), text);
    // Compared with the flag in both directions: a link that is not blue fails, and so does a
    // plain control that is. The cursor check below works the same way.
    QCOMPARE(control->palette().color(QPalette::WindowText) == Qt::blue, link);
    QCOMPARE(control->cursor().shape() == Qt::PointingHandCursor, link);
  }

  void fixedBoxWithIconAndFonts() {
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithAddresses, opened);
    QCOMPARE(about->windowTitle(), "About");
    QCOMPARE(about->size(), QSize(199, 252));
    // Equal limits are what keeps the user from resizing the box.
    QCOMPARE(about->minimumSize(), about->maximumSize());

    const QImage icon = Label(*about, "Icon")->pixmap().toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.pixelColor(16, 16), QColor(Qt::red));

    const QFont title = Label(*about, "Title")->font();
    QVERIFY(title.bold());
    QCOMPARE(title.pointSize(), 12);
    const QFont web = Label(*about, "Web")->font();
    QVERIFY(web.underline());
    QCOMPARE(web.pointSize(), 10);
    QCOMPARE(about->font().pointSize(), 8);
  }

  // No details are passed, so the version comes from the program itself and the expected text has
  // to change along with it.
  void versionOfTheBuild() {
    const AboutDialog about;
    QCOMPARE(Label(about, "Version")->text(), "Version 2.6");
  }

  // The second round moves the owner, so a box placed once and then left there would fail.
  void centredOnItsOwnerEachTimeItShows() {
    QWidget owner;
    owner.setGeometry(300, 150, 224, 224);
    owner.show();
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithAddresses, opened, &owner);
    for (const QPoint place : {QPoint(300, 150), QPoint(200, 250)}) {
      owner.move(place);
      about->show();
      // Centring may have to round: without window frames the widths 224 and 199 differ by 25, and
      // half of that is 12.5.
      QVERIFY(
          (about->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <=
          1);
      // Hides the box, so that the next round is a new showing.
      about->accept();
    }
  }

  // Esc counts as accepted, unlike in a plain QDialog, where it rejects; only closing the window
  // gives Rejected. The way numbers select the cases of the switch in the test, with 3 taking the
  // default.
  void everyWayOutReportsTheClose_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << 0 << int(QDialog::Accepted);
    QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
    QTest::newRow("Esc") << 2 << int(QDialog::Accepted);
    QTest::newRow("window closed") << 3 << int(QDialog::Rejected);
  }

  void everyWayOutReportsTheClose() {
    QFETCH(int, way);
    QFETCH(int, result);
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithAddresses, opened);
    QSignalSpy closed(about.get(), &AboutDialog::Closed);
    about->show();
    switch (way) {
      case 0:
        QTest::mouseClick(about->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
        break;
      case 1:
        // Sent to the box and not to its button, so the box itself has to turn the key into a
        // close.
        QTest::keyClick(about.get(), Qt::Key_Return);
        break;
      case 2:
        QTest::keyClick(about.get(), Qt::Key_Escape);
        break;
      default:
        about->close();
    }
    QVERIFY(!about->isVisible());
    QCOMPARE(about->result(), result);
    // Exactly one: a way out that passes through several handlers must not report twice.
    QCOMPARE(closed.count(), 1);
  }

  void addressesOpenOnTheDesktop_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QUrl>("url");
    const QUrl mail("mailto:team@example.org");
    QTest::newRow("Makers") << "Makers" << mail;
    QTest::newRow("Mail") << "Mail" << mail;
    QTest::newRow("MailIcon") << "MailIcon" << mail;
    QTest::newRow("Web") << "Web" << QUrl("http://www.example.org");
  }

  void addressesOpenOnTheDesktop() {
    QFETCH(QString, label);
    QFETCH(QUrl, url);
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithAddresses, opened);
    QSignalSpy help(about.get(), &AboutDialog::HelpRequested);
    about->show();
    QTest::mouseClick(Label(*about, label.toLatin1()), Qt::LeftButton);
    // Comparing the whole list also catches an address opened twice.
    QCOMPARE(opened, QList<QUrl>{url});
    QVERIFY(about->isVisible());
    QCOMPARE(help.count(), 0);
  }

  void aPressDraggedOffTheLabelOpensNothing() {
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithAddresses, opened);
    about->show();
    QLabel* label = Label(*about, "Mail");
    QTest::mousePress(label, Qt::LeftButton);
    // The point lies outside the label, yet the event is still delivered to it, as it is for a
    // real drag while the button is held.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-10, -10));
    QVERIFY(opened.isEmpty());
  }

  void withoutAddressesTheWebLabelAsksForHelp() {
    QList<QUrl> opened;
    const auto about = MakeAbout(kWithoutAddresses, opened);
    QSignalSpy closed(about.get(), &AboutDialog::Closed);
    QSignalSpy help(about.get(), &AboutDialog::HelpRequested);
    about->show();
    QVERIFY(!Label(*about, "Mail")->isVisible());
    QVERIFY(!Label(*about, "MailIcon")->isVisible());
    // The makers are still named, but there is nowhere to write to.
    QLabel* makers = Label(*about, "Makers");
    QVERIFY(makers->isVisible());
    QCOMPARE(makers->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(makers, Qt::LeftButton);

    QLabel* web = Label(*about, "Web");
    QCOMPARE(web->text(), "Kronvik Help");
    QTest::mouseClick(web, Qt::LeftButton);
    // Covers both clicks, the one on the makers and the one on the web label.
    QVERIFY(opened.isEmpty());
    QCOMPARE(help.count(), 1);
    // Closed first, so the modal box does not block the help.
    QVERIFY(!about->isVisible());
    QCOMPARE(closed.count(), 1);
  }

  void withoutMakersTheirLabelIsHidden() {
    QList<QUrl> opened;
    const auto about = MakeAbout({"2.6", "", "", ""}, opened);
    about->show();
    QVERIFY(!Label(*about, "Makers")->isVisible());
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::AboutDialogTest)
#include "about_dialog_test.moc"
