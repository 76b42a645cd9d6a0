/*
 * Checks which of two pictures the window shows, the default dial or the custom face, and which
 * window color goes with it. init makes a new window and face before each test function, so every
 * test starts without a color or a file. The tests then set a color, a path or both, and read back
 * the pictures, the hidden flag and the palette. The temporary folder is shared by them all, so a
 * later face.png replaces an earlier one.
 */
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "ui/window_face.h"
#include "widgets/stretched_image.h"

namespace kronvik {

namespace {

constexpr uint32_t kRed = 0x000000FF;

QColor WindowColor(const QWidget& window) { return window.palette().color(QPalette::Window); }

}  // namespace

class MainBackgroundTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(224, 224);
    // Read before the face exists, so that it holds the plain window's color; the tests compare
    // with it to show that nothing was recolored.
    m_start_color = WindowColor(*m_window);
    m_background = new WindowFace(m_window.get(), 100);
  }

  void startsWithTheDialOverTheWindowSizedSurface() {
    QVERIFY(!m_background->DefaultDial()->isHidden());
    QCOMPARE(m_background->DefaultDial()->Picture().size(), QSize(225, 224));
    QCOMPARE(m_background->CustomFace()->Picture().size(), QSize(224, 224));
    QCOMPARE(m_background->DefaultDial()->geometry(), QRect(0, 0, 224, 224));
    QCOMPARE(WindowColor(*m_window), m_start_color);
  }

  void colorWinsOverThePictureFile() {
    const QString file = SavePicture("face.png", QSize(60, 50), Qt::blue);
    m_background->SetColor(kRed);
    m_background->LoadBackground(file);
    QVERIFY(m_background->DefaultDial()->isHidden());
    const QImage face = m_background->CustomFace()->Picture();
    QCOMPARE(face.size(), QSize(224, 224));  // the file was not loaded
    QCOMPARE(face.pixelColor(112, 112), QColor(Qt::red));
    QCOMPARE(face.pixelColor(0, 112), QColor(Qt::black));
    QCOMPARE(WindowColor(*m_window), QColor(Qt::red));
    QCOMPARE(m_background->VisiblePicture(), face);
  }

  void pictureFileReplacesTheSurfaceAndGivesItsCentreColor() {
    QImage picture(61, 41, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // The centre of 61 by 41 is (61 / 2, 41 / 2) = (30, 20). Only this pixel differs from the
    // yellow, so the window color must come from exactly there.
    picture.setPixelColor(30, 20, QColor(10, 20, 30));
    const QString file = m_folder.filePath("face.bmp");
    QVERIFY(picture.save(file));
    m_background->LoadBackground(file);
    QVERIFY(m_background->DefaultDial()->isHidden());
    QCOMPARE(m_background->CustomFace()->Picture().size(), QSize(61, 41));
    QCOMPARE(WindowColor(*m_window), QColor(10, 20, 30));
  }

  void unreadablePictureChangesNothing() {
    QFile junk(m_folder.filePath("junk.bmp"));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a picture") > 0);
    junk.close();
    for (const QString& file : {junk.fileName(), m_folder.filePath("missing.png")}) {
      m_background->LoadBackground(file);
      QVERIFY(!m_background->DefaultDial()->isHidden());
      QCOMPARE(m_background->CustomFace()->Picture().size(), QSize(224, 224));
      QCOMPARE(WindowColor(*m_window), m_start_color);
    }
  }

  void noColorAndNoFileShowTheDialInItsCentreColor() {
    m_background->LoadBackground(SavePicture("face.png", QSize(8, 8), Qt::blue));
    m_background->LoadBackground(QString());
    QVERIFY(!m_background->DefaultDial()->isHidden());
    const QImage& dial = m_background->DefaultDial()->Picture();
    // The dial is 225 by 224, so its centre pixel is (112, 112) as well.
    QCOMPARE(WindowColor(*m_window), dial.pixelColor(112, 112));
    QCOMPARE(m_background->VisiblePicture(), dial);
  }

  void colorAfterAPictureIsDrawnOverItAtItsOwnSize() {
    m_background->LoadBackground(SavePicture("face.png", QSize(100, 80), Qt::blue));
    m_background->SetColor(kRed);
    m_background->LoadBackground(QString());
    const QImage face = m_background->CustomFace()->Picture();
    QCOMPARE(face.size(), QSize(100, 80));
    // The surface still has the size of the loaded picture, so the centre of the round face is
    // (50, 40).
    QCOMPARE(face.pixelColor(50, 40), QColor(Qt::red));
    QCOMPARE(face.pixelColor(0, 0), QColor(Qt::blue));  // outside the round face
  }

 private:
  QString SavePicture(const QString& name, QSize size, Qt::GlobalColor color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = m_folder.filePath(name);
    // A failing QVERIFY returns without a value, which a function returning QString cannot do. The
    // lambda takes that return: the test is marked as failed and the caller still gets the path.
    [&] { QVERIFY(picture.save(path)); }();
    return path;
  }

  QTemporaryDir m_folder;
  std::unique_ptr<QWidget> m_window;
  WindowFace* m_background = nullptr;
  QColor m_start_color;
};

}  // namespace kronvik

QTEST_MAIN(kronvik::MainBackgroundTest)
#include "window_face_test.moc"
