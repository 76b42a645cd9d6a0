#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "ui/window_face.h"
#include "widgets/stretched_image.h"

namespace kronvik {

namespace {

constexpr uint32_t kRed = 0x000000FF;

QColor WindowColour(const QWidget& window) { return window.palette().color(QPalette::Window); }

}  // namespace

class MainBackgroundTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(224, 224);
    m_start_colour = WindowColour(*m_window);
    m_background = new WindowFace(m_window.get(), 100);
  }

  void starts_with_the_dial_over_the_window_sized_surface() {
    QVERIFY(!m_background->DefaultDial()->isHidden());
    QCOMPARE(m_background->DefaultDial()->Picture().size(), QSize(225, 224));
    QCOMPARE(m_background->CustomFace()->Picture().size(), QSize(224, 224));
    QCOMPARE(m_background->DefaultDial()->geometry(), QRect(0, 0, 224, 224));
    QCOMPARE(WindowColour(*m_window), m_start_colour);
  }

  void colour_wins_over_the_picture_file() {
    const QString file = SavePicture("face.png", QSize(60, 50), Qt::blue);
    m_background->SetColor(kRed);
    m_background->LoadBackground(file);
    QVERIFY(m_background->DefaultDial()->isHidden());
    const QImage face = m_background->CustomFace()->Picture();
    QCOMPARE(face.size(), QSize(224, 224));  // the file was not loaded
    QCOMPARE(face.pixelColor(112, 112), QColor(Qt::red));
    QCOMPARE(face.pixelColor(0, 112), QColor(Qt::black));
    QCOMPARE(WindowColour(*m_window), QColor(Qt::red));
    QCOMPARE(m_background->VisiblePicture(), face);
  }

  void picture_file_replaces_the_surface_and_gives_its_centre_colour() {
    QImage picture(61, 41, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    picture.setPixelColor(30, 20, QColor(10, 20, 30));
    const QString file = m_folder.filePath("face.bmp");
    QVERIFY(picture.save(file));
    m_background->LoadBackground(file);
    QVERIFY(m_background->DefaultDial()->isHidden());
    QCOMPARE(m_background->CustomFace()->Picture().size(), QSize(61, 41));
    QCOMPARE(WindowColour(*m_window), QColor(10, 20, 30));
  }

  void unreadable_picture_changes_nothing() {
    QFile junk(m_folder.filePath("junk.bmp"));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a picture") > 0);
    junk.close();
    for (const QString& file : {junk.fileName(), m_folder.filePath("missing.png")}) {
      m_background->LoadBackground(file);
      QVERIFY(!m_background->DefaultDial()->isHidden());
      QCOMPARE(m_background->CustomFace()->Picture().size(), QSize(224, 224));
      QCOMPARE(WindowColour(*m_window), m_start_colour);
    }
  }

  void no_colour_and_no_file_show_the_dial_in_its_centre_colour() {
    m_background->LoadBackground(SavePicture("face.png", QSize(8, 8), Qt::blue));
    m_background->LoadBackground(QString());
    QVERIFY(!m_background->DefaultDial()->isHidden());
    const QImage& dial = m_background->DefaultDial()->Picture();
    QCOMPARE(WindowColour(*m_window), dial.pixelColor(112, 112));
    QCOMPARE(m_background->VisiblePicture(), dial);
  }

  void colour_after_a_picture_is_drawn_over_it_at_its_own_size() {
    m_background->LoadBackground(SavePicture("face.png", QSize(100, 80), Qt::blue));
    m_background->SetColor(kRed);
    m_background->LoadBackground(QString());
    const QImage face = m_background->CustomFace()->Picture();
    QCOMPARE(face.size(), QSize(100, 80));
    QCOMPARE(face.pixelColor(50, 40), QColor(Qt::red));
    QCOMPARE(face.pixelColor(0, 0), QColor(Qt::blue));  // outside the round face
  }

 private:
  QString SavePicture(const QString& name, QSize size, Qt::GlobalColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = m_folder.filePath(name);
    [&] { QVERIFY(picture.save(path)); }();
    return path;
  }

  QTemporaryDir m_folder;
  std::unique_ptr<QWidget> m_window;
  WindowFace* m_background = nullptr;
  QColor m_start_colour;
};

}  // namespace kronvik

QTEST_MAIN(kronvik::MainBackgroundTest)
#include "window_face_test.moc"
