#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "widgets/find_bar.h"
#include "widgets/text_area.h"

namespace kronvik {

class FindBarTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> m_window;
  TextArea* m_area = nullptr;
  FindBar* m_bar = nullptr;

  QString Result() const { return m_bar->findChild<QLabel*>("FindResult")->text(); }
  void Look(const QString& text) {
    m_bar->Open();
    m_bar->findChild<QLineEdit*>("FindField")->setText(text);
  }
  // The search runs in slices in the event loop; its end says something or selects.
  void FindNext() {
    m_bar->FindNext();
    QTRY_VERIFY(Result() != "Searching ..");
  }
  void FindPrevious() {
    m_bar->FindPrevious();
    QTRY_VERIFY(Result() != "Searching ..");
  }

 private slots:
  void init() {
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_area = new TextArea(m_window.get());
    m_bar = new FindBar(*m_area, m_window.get());
    layout->addWidget(m_area);
    layout->addWidget(m_bar);
    m_window->resize(500, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  }
  void cleanup() { m_window.reset(); }

  void findsOnAndBackAroundTheEnds() {
    m_area->SetText(TextLines("1. START\nSTOP\n2. Start\nSTOP\n"));
    Look("start");
    FindNext();
    QCOMPARE(m_area->SelectedText(), "START");
    FindNext();
    QCOMPARE(m_area->SelectedText(), "Start");
    QCOMPARE(Result(), QString());
    FindNext();  // round the end to the first again
    QCOMPARE(m_area->SelectionEndPlace(), QPoint(8, 0));
    QCOMPARE(Result(), "Continued from the start");
    FindPrevious();  // round the start to the last
    QCOMPARE(m_area->SelectedText(), "Start");
    QCOMPARE(Result(), "Continued from the end");
    m_bar->findChild<QCheckBox*>("MatchCase")->setChecked(true);
    Look("START");
    FindPrevious();
    QCOMPARE(m_area->SelectedText(), "START");
    Look("Stop");
    FindNext();
    QCOMPARE(Result(), "Not found");
    QCOMPARE(m_area->SelectedText(), "START");
  }

  // A text of several slices: a match beyond the first slice, one across a slice's border, and
  // one before the caret found by going round.
  void findsInALargeTextSliceBySlice() {
    std::string text(3'500'000, 'x');
    text.replace(10, 6, "needle");
    text.replace((1 << 20) - 3, 6, "needle");
    text.replace(3'000'000, 2, "\xC3\xA4");  // a character of two bytes before the last one
    text.replace(3'400'000, 6, "needle");
    m_area->SetText(TextLines(text));
    m_area->Select(20, 20);
    Look("NEEDLE");
    const auto found = [this] { return m_area->Selection(); };
    FindNext();
    QCOMPARE(found(), std::make_pair(std::size_t{(1 << 20) - 3}, std::size_t{(1 << 20) + 3}));
    FindNext();
    QCOMPARE(found(), std::make_pair(std::size_t{3'400'000}, std::size_t{3'400'006}));
    FindNext();
    QCOMPARE(found(), std::make_pair(std::size_t{10}, std::size_t{16}));
    FindPrevious();
    QCOMPARE(found(), std::make_pair(std::size_t{3'400'000}, std::size_t{3'400'006}));
  }

  // An edit while the search runs stops it; the buttons search, and with nothing to find the
  // bar only opens.
  void editsStopTheSearchAndButtonsSearch() {
    m_area->SetText(TextLines(std::string(5'000'000, 'x')));
    Look("y");
    m_bar->FindNext();
    QCOMPARE(Result(), "Searching ..");
    m_area->AppendUnrecorded("y", 0);
    QCOMPARE(Result(), QString());
    QTest::qWait(50);
    QCOMPARE(m_area->Selection(), std::make_pair(std::size_t{0}, std::size_t{0}));
    QTest::mouseClick(m_bar->findChild<QPushButton*>("FindNext"), Qt::LeftButton);
    QTRY_COMPARE(m_area->SelectedText(), "y");
    m_bar->Close();
    QVERIFY(!m_bar->isVisible());
    m_bar->findChild<QLineEdit*>("FindField")->clear();
    m_bar->FindNext();
    QVERIFY(m_bar->isVisible());
  }
};

}  // namespace kronvik

QTEST_MAIN(kronvik::FindBarTest)
#include "find_bar_test.moc"
